// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "platform/core/ScriptRegistry.h"

namespace playroom {
// The coloring book's script classes and the zoom-and-pan camera.
void registerColoringScripts(ScriptRegistry& r);
}  // namespace playroom
