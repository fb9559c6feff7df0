// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// On every alien: walks left at `speed`; the first alien to reach x = -10 (the child
// with the zapper) ends the game, and the child leaves with the aliens.
#include "action/shooter/TargetMover.h"

namespace playroom {

class ZombiesController : public Script<ZombiesController, TargetMover> {
 public:
  PLAYROOM_SCRIPT(ZombiesController);
  static constexpr float kLimitX = -10.0f;

  void fields(FieldVisitor& f) override { moverFields(f); }

 protected:
  float limitX() const override { return kLimitX; }
  const char* targetTag() const override { return "Zombies"; }
  TargetSpawner& spawner() const override;
  void onGameOver() override;
  std::optional<int> result() const override;  // the aliens zapped
};

}  // namespace playroom
