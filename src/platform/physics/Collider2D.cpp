#include "platform/physics/Collider2D.h"

#include "platform/core/Fields.h"

namespace playroom {

void Collider2D::fields(FieldVisitor& v) {
  v.choice("shape", shape, {"box", "circle", "polygon"});
  v.convexPieces("points", "pieces", pieces);
  bool polygon = shape == Shape::Polygon;
  v.check("shape", polygon || pieces.empty(), "points and pieces need \"shape\": \"polygon\"");
  v.check("", !polygon || !pieces.empty(), "a polygon collider needs \"points\" or \"pieces\"");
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
