// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A 2D collider shape on its object (a box, a circle or convex polygon pieces, offset
// from the object). It joins the body on the same object or on the nearest ancestor;
// without one it is static. A polygon collider is one collider however many pieces it
// has: the point ray cast reports it for a point in any of them.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/base/Math.h"

namespace playroom {

class Collider2D : public ComponentBase<Collider2D> {
 public:
  static constexpr const char* kPartName = "collider";
  enum class Shape { Box, Circle, Polygon };

  Shape shape = Shape::Box;
  Vec2 size{1, 1};  // box
  float radius = 0.5f;  // circle
  // polygon: convex pieces of 3 to 8 corners, counterclockwise, in the object's frame
  // (the loader splits any simple outline into them)
  std::vector<std::vector<Vec2>> pieces;
  Vec2 offset;
  bool enabled = true;
  bool isTrigger = false;
  float density = 1, friction = 0.6f, bounciness = 0;
  // A polygon whose pieces come from the region picture of the sprite on this object
  // ("shape": "region" in scene data): the shape is written once, in the SVG file.
  bool fromRegion = false;
  // The least side of a box and radius of a circle, in world units.
  static constexpr float kLeast = 0.001f;
  static constexpr Range kDensities{0, 100000};
  static constexpr Range kFrictions{0, 100};
  static constexpr Range kBounces{0, 1};

  void fields(FieldVisitor& v) override;
};

}  // namespace playroom
