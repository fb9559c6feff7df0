// SPDX-License-Identifier: GPL-3.0-or-later
#include "action/alien/ZombiesController.h"

#include "action/alien/PlayerController.h"
#include "action/alien/ZombiesGenerator.h"
#include "platform/core/GameObject.h"
#include "platform/core/MissingReference.h"

namespace playroom {

// Supplies what the shared target code needs for the alien game: its endGame stops the spawner
// returned here, hides the whole character object through onGameOver and records the spawner's
// kill count as the result.
TargetSpawner& ZombiesController::spawner() const { return need(ZombiesGenerator::instance, "ZombiesGenerator"); }

std::optional<int> ZombiesController::result() const {
  return need(ZombiesGenerator::instance, "ZombiesGenerator").killedCount;
}

void ZombiesController::onGameOver() {
  need(PlayerController::instance, "PlayerController").gameObject().setActive(false);
}

}  // namespace playroom
