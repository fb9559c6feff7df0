// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/physics/WheelJoint2D.h"

#include "platform/core/Fields.h"

namespace playroom {

// Hands each public setting of the joint to a visitor under its own name, while broken_ goes
// through state() instead. A new member stays invisible to visitors until it is listed here too.
void WheelJoint2D::fields(FieldVisitor& v) {
  v("connectedBody", connectedBody);
  v("anchor", anchor);
  v("connectedAnchor", connectedAnchor);
  v("suspensionAngle", suspensionAngle);
  v("useMotor", useMotor);
  v("motorSpeed", motorSpeed);
  v("maxMotorTorque", maxMotorTorque);
  v("frequency", frequency);
  v("dampingRatio", dampingRatio);
  v("useLimits", useLimits);
  v("lowerTranslation", lowerTranslation);
  v("upperTranslation", upperTranslation);
  v("breakTorque", breakTorque);
  v.state("broken", broken_);
}

}  // namespace playroom
