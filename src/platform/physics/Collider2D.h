#pragma once
// A 2D collider shape on its object (a box or a circle, offset from the object). It
// joins the body on the same object or on the nearest ancestor; without one it is static.
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace playroom {

class Collider2D : public ComponentBase<Collider2D> {
 public:
  static constexpr const char* kPartName = "collider";
  enum class Shape { Box, Circle };

  Shape shape = Shape::Box;
  Vec2 size{1, 1};  // box
  float radius = 0.5f;  // circle
  Vec2 offset;
  bool enabled = true;
  bool isTrigger = false;
  float density = 1, friction = 0.6f, bounciness = 0;

  void fields(FieldVisitor& v) override;
};

}  // namespace playroom
