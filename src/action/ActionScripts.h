#pragma once
#include "platform/core/ScriptRegistry.h"

namespace playroom {
// The action games' script classes (shooters and their pools) and their bindable controls.
void registerActionScripts(ScriptRegistry& r);
}  // namespace playroom
