// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The UFO shooter's typing driver: each finished word shoots one UFO through `isDone`,
// which UFO_Generation reads from `instance`.
#include "action/shooter/ShooterWordGame.h"

namespace playroom {

class GameManager6 : public SingletonScript<GameManager6, ShooterWordGame> {
 public:
  PLAYROOM_SCRIPT(GameManager6);
  void fields(FieldVisitor& f) override { shooterFields(f); }
  void start() override { startShooter(); }
  // The typed path is all this driver does each frame.
  void update() override { RealKeyboard(); }
};

}  // namespace playroom
