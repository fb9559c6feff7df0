// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "app/Options.h"
#include "platform/engine/Engine.h"

namespace playroom {
// Plays in a real window until the game quits or the window closes; with a script, the
// script drives the window instead of the player. Returns the exit code.
int runInWindow(const AppOptions& options, const ScriptRegistry& registry, const EngineConfig& config);
}  // namespace playroom
