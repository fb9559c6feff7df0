// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A picture drawn in screen space (the fixed UI frame, unaffected by the main camera).
// A raycast target blocks the pointer from buttons drawn under it.
#include "platform/core/Component.h"
#include "platform/parts/Picture.h"

namespace playroom {

class UIImage : public ComponentBase<UIImage> {
 public:
  static constexpr const char* kPartName = "image";
  Picture picture;
  Color color{1, 1, 1, 1};
  bool raycastTarget = true;

  void fields(FieldVisitor& v) override;
};

}  // namespace playroom
