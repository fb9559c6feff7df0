// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A 2D physics body on its object. The physics world creates the simulated body on the
// first step after the object comes into play; until then velocity writes are kept and
// handed over then. Velocities are world units and degrees per second.
#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/base/Math.h"

namespace playroom {

class Body2D : public ComponentBase<Body2D> {
 public:
  static constexpr const char* kPartName = "body";
  enum class Type { Static, Kinematic, Dynamic };

  Type type = Type::Dynamic;
  float gravityScale = 1;
  float linearDamping = 0;
  float angularDamping = 0.05f;
  bool fixedRotation = false;
  // What scene data may give, and what the physics world keeps the values within when
  // scripts set them in play: the engine asserts on values beyond.
  static constexpr Range kGravityScales{-100, 100};
  static constexpr Range kDampings{0, 1000};
  static constexpr Range kSpeeds{-10000, 10000};            // world units per second
  static constexpr Range kTurnSpeeds{-10000000, 10000000};  // degrees per second

  void fields(FieldVisitor& v) override;

  Vec2 velocity() const { return velocity_; }
  void setVelocity(Vec2 v) {
    velocity_ = v;
    velocityDirty_ = true;
  }
  float angularVelocity() const { return angularVelocity_; }
  void setAngularVelocity(float w) {
    angularVelocity_ = w;
    velocityDirty_ = true;
  }

 private:
  friend class Physics2D;
  Vec2 velocity_;
  float angularVelocity_ = 0;
  bool velocityDirty_ = false;
};

}  // namespace playroom
