// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/physics/Body2D.h"

#include "platform/core/Fields.h"

namespace playroom {

// Hands a visitor the body's settings, then its two velocities as state.
void Body2D::fields(FieldVisitor& v) {
  // The words follow the order of Type: "dynamic" is 2.
  v.choice("type", type, {"static", "kinematic", "dynamic"});
  v("gravityScale", gravityScale, kGravityScales);
  v("linearDamping", linearDamping, kDampings);
  v("angularDamping", angularDamping, kDampings);
  v("fixedRotation", fixedRotation);
  // Leaves velocityDirty_ untouched; createBody reads both velocities whatever the flag says.
  v.state("velocity", velocity_);
  v.state("angularVelocity", angularVelocity_);
}

}  // namespace playroom
