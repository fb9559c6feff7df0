// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/parts/Material.h"

#include "platform/core/Fields.h"

namespace playroom {

void Material::fields(FieldVisitor& v) {
  // Settings in scene data, and moved by scripts while the game runs (a scrolling road).
  v.named("offsets", offsets_);
}

}  // namespace playroom
