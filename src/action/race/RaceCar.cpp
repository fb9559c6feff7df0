// SPDX-License-Identifier: GPL-3.0-or-later
#include "action/race/RaceCar.h"

#include "action/race/GameManager10.h"
#include "platform/core/GameObject.h"
#include "platform/core/MissingReference.h"

namespace playroom {

// Shared plumbing for both cars: driveBackWheel copies the drive value to the wheel joint and
// tells the caller whether to brake, while the flag helpers report the finish through the race
// manager.
void RaceCar::carFields(FieldVisitor& f) {
  f("speed", speed, Range{0, 100000});
  f("backWheel", backWheel);
  f("movement", movement);
}

bool RaceCar::driveBackWheel() {
  WheelJoint2D& wheel = need(backWheel, "backWheel");
  // Exact comparison works because stopping assigns a literal 0; the joint's last speed and torque
  // stay set while the motor is off.
  wheel.useMotor = movement != 0;
  if (!wheel.useMotor) return false;
  wheel.motorSpeed = movement;
  wheel.maxMotorTorque = kMotorTorque;
  return true;
}

bool RaceCar::isFlag(const GameObject& other) { return other.tag() == "Flag"; }

void RaceCar::raiseGameOver() { need(GameManager10::instance, "GameManager10").isGameOver = true; }

void RaceCar::showResult(const char* message) {
  need(need(GameManager10::instance, "GameManager10").winloseText, "winloseText").text = message;
}

}  // namespace playroom
