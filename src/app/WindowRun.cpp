// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/WindowRun.h"

#include <chrono>

#include "app/WindowSession.h"
#include "platform/base/StopSignals.h"
#include "platform/window/FrameWait.h"

namespace playroom {

int runInWindow(const AppOptions& o, const ScriptRegistry& registry, const EngineConfig& config) {
  int exitCode = 0;
  std::unique_ptr<WindowSession> session = WindowSession::open(o, registry, config, &exitCode);
  if (!session) return exitCode;
  if (!o.script.empty()) return session->runScript();

  using Clock = std::chrono::steady_clock;
  constexpr auto kFramePeriod = std::chrono::microseconds(16667);
  // Between frames of a still picture (nothing new drawn for a while): the game still
  // runs, at a lower rate. Under the frame clock's longest step, so game time keeps up.
  constexpr auto kStillPeriod = std::chrono::milliseconds(80);
  while (!stopSignal()) {
    if (session->hidden()) {
      if (!session->waitWhileHidden()) break;
      continue;
    }
    auto start = Clock::now();
    if (!session->playFrame()) break;
    // Pace to about 60 frames a second when the renderer has no vertical sync. A tap or
    // a key starts the next frame at once; pointer motion ends a still picture's longer
    // pause at the usual frame time (so a stream of moves cannot run frames faster).
    waitForFrame(start + (session->still() ? kStillPeriod : kFramePeriod), start + kFramePeriod);
  }
  return stopSignal() ? 128 + stopSignal() : 0;
}

}  // namespace playroom
