// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/WindowRun.h"

#include <chrono>
#include <thread>

#include "app/WindowSession.h"
#include "platform/core/StopSignals.h"
#include "platform/window/FrameWait.h"

namespace playroom {

int runInWindow(const AppOptions& o, const ScriptRegistry& registry, const EngineConfig& config) {
  int exitCode = 0;
  std::unique_ptr<WindowSession> session = WindowSession::open(o, registry, config, &exitCode);
  if (!session) return exitCode;
  if (!o.script.empty()) return session->runScript();

  using Clock = std::chrono::steady_clock;
  constexpr auto kFramePeriod = std::chrono::microseconds(16667);
  while (!stopSignal()) {
    if (session->hidden()) {
      if (!session->waitWhileHidden()) break;
      continue;
    }
    auto start = Clock::now();
    if (!session->playFrame()) break;
    // Pace to about 60 frames a second when the renderer has no vertical sync; a tap
    // or a key starts the next frame at once.
    waitForFrame(start + kFramePeriod);
  }
  return stopSignal() ? 128 + stopSignal() : 0;
}

}  // namespace playroom
