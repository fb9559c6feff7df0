// SPDX-License-Identifier: GPL-3.0-or-later
#include "action/alien/GameManager7.h"

#include "action/alien/PlayerController.h"
#include "platform/core/MissingReference.h"

namespace playroom {

void GameManager7::onShot() {
  // Run under the driver, so the flash goes off again even when the character is hidden.
  startRoutine(need(PlayerController::instance, "PlayerController").PlayerShoot_Idle());
}

}  // namespace playroom
