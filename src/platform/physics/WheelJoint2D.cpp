// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/physics/WheelJoint2D.h"

#include "platform/core/Fields.h"

namespace playroom {

void WheelJoint2D::fields(FieldVisitor& v) {
  v("connectedBody", connectedBody);
  v("anchor", anchor, limits::kSpan);
  v("connectedAnchor", connectedAnchor, limits::kSpan);
  v("suspensionAngle", suspensionAngle, Range{-360, 360});
  v("useMotor", useMotor);
  v("motorSpeed", motorSpeed, kMotorSpeeds);
  v("maxMotorTorque", maxMotorTorque, kMotorTorques);
  // A negative spring or damping feeds energy in: the wheel flies off and the engine's
  // time of impact search never ends.
  v("frequency", frequency, Range{0, 1000});
  v("dampingRatio", dampingRatio, Range{0, 100});
  v("useLimits", useLimits);
  v("lowerTranslation", lowerTranslation, limits::kSpan);
  v("upperTranslation", upperTranslation, limits::kSpan);
  v("breakTorque", breakTorque, Range{0, std::numeric_limits<float>::infinity()});
  v.state("broken", broken_);
}

}  // namespace playroom
