// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The alien spawner: after StartGame it sends an alien out of a random pool every 1.5
// to 3 seconds (unless the scene data sets other spawn waits) at its own place; each
// frame it turns a pending shot of GameManager7 into one zapped alien and counts it.
#include <vector>

#include "action/shooter/TargetSpawner.h"
#include "platform/parts/TextLabel.h"

namespace playroom {

class ZombiesGenerator : public SingletonScript<ZombiesGenerator, TargetSpawner> {
 public:
  PLAYROOM_SCRIPT(ZombiesGenerator);
  static constexpr int kScene = 7;

  int killedCount = 0;
  TextLabel* killedText = nullptr;

  ZombiesGenerator() {
    spawnWaitMin = 1.5f;
    spawnWaitMax = 3.0f;
  }
  void fields(FieldVisitor& f) override;
  void update() override;

  void RestartGame();  // bound by scene data

 protected:
  Routine Spawn() override;
};

}  // namespace playroom
