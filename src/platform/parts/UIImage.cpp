// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/parts/UIImage.h"

#include "platform/core/Fields.h"

namespace playroom {

// The picture's settings go through the same visitor as the image's own, side by side.
void UIImage::fields(FieldVisitor& v) {
  picture.fields(v);
  v("color", color);
  v("raycastTarget", raycastTarget);
}

}  // namespace playroom
