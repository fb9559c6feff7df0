// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The alien shooter's typing driver: each correct letter also fires the character's
// zapper; each finished word zaps one alien through `isDone`, which ZombiesGenerator
// reads from `instance`.
#include "action/shooter/ShooterWordGame.h"

namespace playroom {

class GameManager7 : public SingletonScript<GameManager7, ShooterWordGame> {
 public:
  PLAYROOM_SCRIPT(GameManager7);
  void fields(FieldVisitor& f) override { shooterFields(f); }
  void start() override { startShooter(); }
  // The typed path is all this driver does each frame.
  void update() override { RealKeyboard(); }

 protected:
  void onShot() override;
};

}  // namespace playroom
