// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/parts/Animator.h"

#include "platform/core/Fields.h"

namespace playroom {

// Shows a visitor the pose pictures by name, and the private parameters as state.
void Animator::fields(FieldVisitor& v) {
  v.namedAssets("poses", poses, AssetKind::PictureName);
  v.namedState("bools", bools_);
}

}  // namespace playroom
