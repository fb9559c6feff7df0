// SPDX-License-Identifier: GPL-3.0-or-later
#include "action/ufo/UfoMovement.h"

#include "action/ufo/UFO_Generation.h"
#include "platform/core/MissingReference.h"

namespace playroom {

// Looks the spawner up through UFO_Generation's instance on each call, so no pointer is kept.
TargetSpawner& UfoMovement::spawner() const { return need(UFO_Generation::instance, "UFO_Generation"); }

}  // namespace playroom
