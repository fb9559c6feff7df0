// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "platform/core/ScriptRegistry.h"

namespace playroom {
// The matching games' script classes (the two games, their pieces and the mover that
// glides a piece back) and their bindable controls.
void registerMatchingScripts(ScriptRegistry& r);
}  // namespace playroom
