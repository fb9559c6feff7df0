// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/physics/Collider2D.h"

#include <cmath>

#include "platform/core/Fields.h"

namespace playroom {

void Collider2D::fields(FieldVisitor& v) {
  int word = fromRegion ? 3 : static_cast<int>(shape);
  v.choice("shape", word, {"box", "circle", "polygon", "region"});
  fromRegion = word == 3;
  shape = fromRegion ? Shape::Polygon : static_cast<Shape>(word);
  if (fromRegion) {
    v.regionPieces("shape", gameObject(), pieces);
  } else {
    v.convexPieces("points", "pieces", pieces);
    bool polygon = shape == Shape::Polygon;
    v.check("shape", polygon || pieces.empty(), "points and pieces need \"shape\": \"polygon\"");
    v.check("", !polygon || !pieces.empty(), "a polygon collider needs \"points\" or \"pieces\"");
  }
  // The physics engine asserts on a piece of (nearly) no area, so a box or a circle has
  // a least size like the pieces of a polygon.
  v("size", size, limits::kSpan);
  v.check("size", shape != Shape::Box || (std::fabs(size.x) >= kLeast && std::fabs(size.y) >= kLeast),
          "a box's sides must be at least " + formatDecimal(kLeast));
  v("radius", radius, limits::kSize);
  v.check("radius", shape != Shape::Circle || radius >= kLeast, "a circle's radius must be at least " + formatDecimal(kLeast));
  v("offset", offset, limits::kSpan);
  v("enabled", enabled);
  v("isTrigger", isTrigger);
  v("density", density, kDensities);
  v("friction", friction, kFrictions);
  v("bounciness", bounciness, kBounces);
}

}  // namespace playroom
