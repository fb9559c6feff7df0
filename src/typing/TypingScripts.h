// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "platform/core/ScriptRegistry.h"

namespace playroom {
// The typing games' script classes and their bindable controls.
void registerTypingScripts(ScriptRegistry& r);
}  // namespace playroom
