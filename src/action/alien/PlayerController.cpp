// SPDX-License-Identifier: GPL-3.0-or-later
#include "action/alien/PlayerController.h"

#include "platform/core/GameObject.h"
#include "platform/core/MissingReference.h"

namespace playroom {

// Shows a shot by switching the flash object and the animator's bool together. GameManager7 starts
// PlayerShoot_Idle for each correct letter, which runs the on and off steps a frame apart.
void PlayerController::fields(FieldVisitor& f) {
  f("myAnimator", myAnimator);
  f("gunFlash", gunFlash);
}

void PlayerController::start() {
  myAnimator = gameObject().get<Animator>();
}

void PlayerController::PlayerShoot() {
  need(gunFlash, "gunFlash").setActive(true);
  need(myAnimator, "animator").setBool(kShootParameter, true);
}

void PlayerController::PlayerIdle() {
  need(gunFlash, "gunFlash").setActive(false);
  need(myAnimator, "animator").setBool(kShootParameter, false);
}

Routine PlayerController::PlayerShoot_Idle() {
  PlayerShoot();
  // Without this wait both switches would fall in the same frame and the shot would not show.
  co_await NextFrame{};
  PlayerIdle();
}

}  // namespace playroom
