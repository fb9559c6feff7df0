// SPDX-License-Identifier: GPL-3.0-or-later
#include "action/race/AICarController.h"

#include "action/race/GameManager10.h"
#include "platform/core/MissingReference.h"

namespace playroom {

// The timer in update changes the drive value, and fixedUpdate hands it to the wheel motor or, at
// zero, sets the joint's break torque instead.
void AICarController::fields(FieldVisitor& f) {
  carFields(f);
  f("totalTime", totalTime);
  f("brakeSpeed", brakeSpeed);
}

void AICarController::update() {
  if (need(GameManager10::instance, "GameManager10").isGameOver) totalTime = 0;
  else totalTime -= deltaTime();
  if (totalTime <= 0) {
    totalTime = kPushEvery;
    movement -= speed;
  }
  // At speed 200 the drive goes -200, -400, then -600, which returns to -200 within the same
  // frame.
  if (movement <= kFallBackAt) movement = -speed;
}

void AICarController::fixedUpdate() {
  if (!driveBackWheel()) need(backWheel, "backWheel").breakTorque = brakeSpeed;
}

void AICarController::onCollisionEnter2D(GameObject& other) {
  if (!isFlag(other)) return;
  raiseGameOver();
  movement = 0;
  showResult("YOU LOSE THE RACE!");
  recordFinish(0);
}

}  // namespace playroom
