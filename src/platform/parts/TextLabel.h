// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A line of text drawn in screen space, centered on its object.
#include <string>

#include "platform/core/Component.h"
#include "platform/base/Math.h"

namespace playroom {

class TextLabel : public ComponentBase<TextLabel> {
 public:
  static constexpr const char* kPartName = "label";
  std::string text;
  float size = 0.6f;  // letter height in UI units
  Color color{0.15f, 0.15f, 0.2f, 1};
  bool bold = false;
  bool emoji = false;  // drawn with the emoji font

  void fields(FieldVisitor& v) override;
};

}  // namespace playroom
