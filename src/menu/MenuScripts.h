// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "platform/core/ScriptRegistry.h"

namespace playroom {
// The main menu's script class.
void registerMenuScripts(ScriptRegistry& r);
}  // namespace playroom
