// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A wheel on a suspension, between the body of this object and the body of another
// object (the wheel), with an optional motor that turns the wheel. The physics world
// mirrors it while both bodies are in play.
#include <limits>

#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/base/Math.h"
#include "platform/physics/Body2D.h"

namespace playroom {

class WheelJoint2D : public ComponentBase<WheelJoint2D> {
 public:
  static constexpr const char* kPartName = "wheelJoint";

  Body2D* connectedBody = nullptr;  // the wheel's body
  Vec2 anchor;                 // on this object, in its own frame
  Vec2 connectedAnchor;        // on the wheel object, in its own frame
  float suspensionAngle = 90;  // degrees in this object's frame; the wheel travels along it
  bool useMotor = false;
  float motorSpeed = 0;        // degrees per second, counterclockwise positive
  float maxMotorTorque = 10000;
  float frequency = 2;         // suspension spring in hertz; 0 leaves the wheel free on the axis
  float dampingRatio = 0.7f;
  // Stops for the wheel's travel along the axis, measured from the anchor (either order).
  bool useLimits = false;
  float lowerTranslation = 0, upperTranslation = 0;
  // The joint breaks for good when, after a step, the motor's torque exceeded this (a
  // motor that is off exerts none).
  float breakTorque = std::numeric_limits<float>::infinity();

  // What the motor may be set to; scripts drive it in play, and the physics world keeps
  // it within these.
  static constexpr Range kMotorSpeeds{-10000000, 10000000};
  static constexpr Range kMotorTorques{0, 1000000000};

  bool broken() const { return broken_; }

  void fields(FieldVisitor& v) override;

 private:
  friend class Physics2D;
  bool broken_ = false;
};

}  // namespace playroom
