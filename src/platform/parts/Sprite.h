// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A picture drawn in the world under the main camera; its color multiplies the picture.
#include "platform/core/Component.h"
#include "platform/parts/Picture.h"

namespace playroom {

class Sprite : public ComponentBase<Sprite> {
 public:
  static constexpr const char* kPartName = "sprite";
  Picture picture;
  Color color{1, 1, 1, 1};
  int order = 0;  // higher draws later (on top); ties keep scene order

  void fields(FieldVisitor& v) override;
};

}  // namespace playroom
