// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/parts/Sprite.h"

#include "platform/core/Fields.h"

namespace playroom {

// Visits the nested picture's settings first, then the sprite's own, with the same visitor.
void Sprite::fields(FieldVisitor& v) {
  picture.fields(v);
  v("color", color);
  v("order", order);
}

}  // namespace playroom
