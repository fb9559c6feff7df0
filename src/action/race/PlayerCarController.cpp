// SPDX-License-Identifier: GPL-3.0-or-later
#include "action/race/PlayerCarController.h"

#include "platform/core/GameObject.h"
#include "platform/core/MissingReference.h"
#include "platform/core/Scene.h"
#include "platform/physics/Physics2D.h"

namespace playroom {

void PlayerCarController::fields(FieldVisitor& f) {
  carFields(f);
  f("carRigidbody", carRigidbody);
}

void PlayerCarController::start() {
  carRigidbody = gameObject().get<Body2D>();
  // The two cars drive through each other: one track, a lane each.
  scene().physics().ignoreLayerCollision(kPlayerLayer, kOpponentLayer);
}

void PlayerCarController::fixedUpdate() {
  if (driveBackWheel()) return;
  Body2D& body = need(carRigidbody, "carRigidbody");
  Vec2 v = body.velocity();
  body.setVelocity({v.x * kBrakeFactor, v.y * kBrakeFactor});
}

void PlayerCarController::onCollisionEnter2D(GameObject& other) {
  if (!isFlag(other)) return;
  raiseGameOver();  // the car drives on: its drive value stays as the manager set it
  showResult("YOU WIN THE RACE!");
  recordFinish(1);  // a race won; the first car at the flag decides
}

}  // namespace playroom
