// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The opponent's car: once the race starts it drives at -speed by itself. A timer
// pushes its drive value by another -speed after 8 seconds and every 5 after; a drive
// value at -500 or beyond falls back to -speed, so a fast opponent holds its pace and a
// slow one steps up and starts over. Touching the flag loses the race for the child.
//
// Hooks: update runs the timer each frame (only while the car is shown); fixedUpdate
// hands the drive to the motor before each physics step.
#include "action/race/RaceCar.h"

namespace playroom {

class AICarController : public SingletonScript<AICarController, RaceCar> {
 public:
  PLAYROOM_SCRIPT(AICarController);
  static constexpr float kPushEvery = 5;      // seconds between pushes after the first
  static constexpr float kFallBackAt = -500;  // a drive value this far falls back to -speed

  float totalTime = 8;      // count-down to the next push, seconds
  float brakeSpeed = 2500;  // the back-wheel joint's break torque while not driving

  void fields(FieldVisitor& f) override;
  void update() override;
  void fixedUpdate() override;
  void onCollisionEnter2D(GameObject& other) override;

  // For controls that scene data may bind.
  void StartMoving() { movement = -speed; }
};

}  // namespace playroom
