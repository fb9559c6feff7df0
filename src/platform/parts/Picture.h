// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a sprite or UI image shows. The image is one of:
//   "glyph:A"       a letter drawn from the letter font in the fill color
//   "emoji:🍎"      a picture drawn from the color emoji font
//   "shape:NAME"    rect, rounded, circle, star, heart or ring, filled with the fill color
//   "file:art/x.png" an image file under the data folder; "file:art/x.svg" vector art,
//                   rasterised at the size it is drawn
// The renderer makes and caches the textures; game code only sets colors.
#include <string>

#include "platform/base/Math.h"

namespace playroom {
class FieldVisitor;
}

namespace playroom {

struct Picture {
  std::string image;
  Vec2 size{1, 1};        // world (or UI) units
  Color fill{1, 1, 1, 1};  // the picture's own color before the tint

  void fields(FieldVisitor& v);
};

}  // namespace playroom
