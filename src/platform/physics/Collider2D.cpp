// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/physics/Collider2D.h"

#include "platform/core/Fields.h"

namespace playroom {

// Folds shape and fromRegion into one word for the visitor and unfolds it again, so four words
// cover three shapes and a flag. The word then decides how the pieces are visited.
void Collider2D::fields(FieldVisitor& v) {
  // An index into the words below, the first three in the order of Shape; 3 is a polygon with
  // fromRegion set.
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
