// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The UFO spawner: after StartGame it sends a UFO out of a random pool every 2 to 4
// seconds (unless the scene data sets other spawn waits), at its own x and a random
// height; each frame it turns a pending shot of GameManager6 into one blasted UFO. Its
// object's x is where UFOs come in.
#include <vector>

#include "action/shooter/TargetSpawner.h"
#include "platform/parts/SoundSource.h"

namespace playroom {

class UFO_Generation : public SingletonScript<UFO_Generation, TargetSpawner> {
 public:
  PLAYROOM_SCRIPT(UFO_Generation);
  static constexpr int kScene = 6;

  SoundSource* explosion = nullptr;

  UFO_Generation() {
    spawnWaitMin = 2.0f;
    spawnWaitMax = 4.0f;
  }
  void fields(FieldVisitor& f) override;
  void update() override;

  void RestartGame();  // bound by scene data

 protected:
  Routine Spawn() override;
};

}  // namespace playroom
