// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The player's car: the race manager sets its drive value from the drive time that
// typed letters buy; without drive the motor is off and the car brakes hard. Touching
// the flag wins the race.
//
// Hooks: fixedUpdate, before each physics step, hands the drive to the motor;
// onCollisionEnter2D arrives after the step, for contacts of the chassis body.
#include "action/race/RaceCar.h"
#include "platform/physics/Body2D.h"

namespace playroom {

class PlayerCarController : public SingletonScript<PlayerCarController, RaceCar> {
 public:
  PLAYROOM_SCRIPT(PlayerCarController);
  static constexpr float kBrakeFactor = 0.9f;  // velocity kept per physics step without drive

  Body2D* carRigidbody = nullptr;  // the car's own body, taken at start

  void fields(FieldVisitor& f) override;
  void start() override;
  void fixedUpdate() override;
  void onCollisionEnter2D(GameObject& other) override;

  // For controls that scene data may bind.
  void Accelaration() { movement -= speed; }
  void NoAccelaration() { movement = 0; }
};

}  // namespace playroom
