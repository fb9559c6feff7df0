// SPDX-License-Identifier: GPL-3.0-or-later
#include "action/race/BG_Looper.h"

#include "platform/core/GameObject.h"
#include "platform/core/MissingReference.h"

namespace playroom {

// Turns the object's world x into a texture offset each frame; start must read the material's
// offset first, because update replaces only x.
void BG_Looper::fields(FieldVisitor& f) {
  f("speed", speed);
  f("offset", offset);
  f("material", material);
}

void BG_Looper::start() {
  material = gameObject().get<Material>();
  offset = need(material, "material").getTextureOffset(kTexture);
}

void BG_Looper::update() {
  // At speed 20, x = 50 gives 2.5, which a repeating texture shows like 0.5.
  offset.x = gameObject().position().x / speed;
  need(material, "material").setTextureOffset(kTexture, offset);
}

}  // namespace playroom
