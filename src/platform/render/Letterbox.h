// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the logical game frame (ScreenSpace.h) sits in a window of another size: scaled to fit, kept
// at 16:10 and centered, with bars on the long side. The window pump uses it to map
// pointer positions into the game frame; the renderer uses it for its viewport.
#include "platform/base/Math.h"

namespace playroom::render {

struct Letterbox {
  float scale = 1;              // window pixels per reference pixel
  float offsetX = 0, offsetY = 0;  // top-left corner of the frame in the window

  static Letterbox fit(int windowW, int windowH);
  Vec2 toReference(Vec2 windowPx) const { return {(windowPx.x - offsetX) / scale, (windowPx.y - offsetY) / scale}; }
  Vec2 toWindow(Vec2 referencePx) const { return {referencePx.x * scale + offsetX, referencePx.y * scale + offsetY}; }
};

}  // namespace playroom::render
