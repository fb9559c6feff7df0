#include "platform/physics/Collider2D.h"

#include "platform/core/Fields.h"

namespace playroom {

void Collider2D::fields(FieldVisitor& v) {
  v.choice("shape", shape, {"box", "circle"});
  v("size", size);
  v("radius", radius);
  v("offset", offset);
  v("enabled", enabled);
  v("isTrigger", isTrigger);
  v("density", density);
  v("friction", friction);
  v("bounciness", bounciness);
}

}  // namespace playroom
