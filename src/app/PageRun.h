// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The browser build's run: the page's canvas is the window and the browser calls each
// frame (a loop of our own would freeze the tab).
#include "app/Options.h"
#include "platform/engine/Engine.h"

namespace playroom {
// Opens the game on the page's canvas and hands the frames to the browser. Returns at
// once with 0 on success (the game goes on), or the exit code of a failed start.
int runInPage(const AppOptions& options, const ScriptRegistry& registry, const EngineConfig& config);
}  // namespace playroom
