// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "platform/core/ScriptRegistry.h"

namespace playroom {
// The action games' script classes (shooters, their pools and the race) and their bindable controls.
void registerActionScripts(ScriptRegistry& r);
}  // namespace playroom
