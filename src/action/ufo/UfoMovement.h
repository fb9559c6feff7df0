// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// On every UFO: drifts left at `speed`; the first UFO to reach x = -12 ends the game.
#include "action/shooter/TargetMover.h"

namespace playroom {

class UfoMovement : public Script<UfoMovement, TargetMover> {
 public:
  PLAYROOM_SCRIPT(UfoMovement);
  static constexpr float kLimitX = -12.0f;

  UfoMovement() { speed = 1.5f; }
  void fields(FieldVisitor& f) override { moverFields(f); }

 protected:
  float limitX() const override { return kLimitX; }
  const char* targetTag() const override { return "UFO_Tag"; }
  TargetSpawner& spawner() const override;
};

}  // namespace playroom
