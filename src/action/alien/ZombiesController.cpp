#include "action/alien/ZombiesController.h"

#include "action/alien/PlayerController.h"
#include "action/alien/ZombiesGenerator.h"
#include "platform/GameObject.h"
#include "platform/MissingReference.h"

namespace playroom {

TargetSpawner& ZombiesController::spawner() const { return need(ZombiesGenerator::instance, "ZombiesGenerator"); }

void ZombiesController::onGameOver() {
  need(PlayerController::instance, "PlayerController").gameObject().setActive(false);
}

}  // namespace playroom
