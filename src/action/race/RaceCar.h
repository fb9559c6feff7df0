// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What both race cars share: a drive value for the motor of the back wheel, the motor
// itself, the layers that keep the two cars from colliding, and the flag at the finish.
// Each car decides when it drives, how it stops and what reaching the flag says.
#include "platform/core/Behaviour.h"
#include "platform/physics/WheelJoint2D.h"

namespace playroom {

class RaceCar : public Behaviour {
 public:
  static constexpr int kPlayerLayer = 8;    // the player's car
  static constexpr int kOpponentLayer = 9;  // the opponent's car
  static constexpr float kMotorTorque = 1000;

  float speed = 1500;  // degrees per second (the wheel motor's unit)
  WheelJoint2D* backWheel = nullptr;
  float movement = 0;  // 0: no drive; otherwise the motor's target speed (negative drives)

 protected:
  // Fields in this order: speed, backWheel, movement.
  void carFields(FieldVisitor& f);
  // Before a physics step: the back-wheel motor on, turning at `movement`, or off
  // (then the car stops its own way, returned false).
  bool driveBackWheel();
  static bool isFlag(const GameObject& other);
  // At the flag: the race manager's next frame ends the race...
  static void raiseGameOver();
  // ...showing this message, for a win of the player's or not.
  static void showResult(const char* message, bool playerWon);
};

}  // namespace playroom
