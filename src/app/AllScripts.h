// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "platform/core/ScriptRegistry.h"

namespace playroom {
// Every game folder's script classes.
void registerAllScripts(ScriptRegistry& r);
}  // namespace playroom
