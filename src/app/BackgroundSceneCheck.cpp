// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/BackgroundSceneCheck.h"

#include <algorithm>

#include "platform/core/Scene.h"

namespace playroom {

// Builds each scene as one share of the worker pool, every share writing only its own entry of
// checked_, then ends them all in finish on the caller's thread. The vector keeps its size until
// the shares are over, so their references into it stay valid.
BackgroundSceneCheck::BackgroundSceneCheck(const ScriptRegistry& registry, const EngineConfig& config)
    : numbers_(Engine::sceneNumbers(config)), checked_(numbers_.size()), left_(numbers_.size()) {
  WorkerPool& pool = WorkerPool::shared();
  check_ = pool.start(static_cast<int>(numbers_.size()), std::max(1, pool.maxWorkers() / 3), [this, &registry, config](int i) {
    Checked& c = checked_[static_cast<size_t>(i)];
    if (!stop_) {
      try {
        c.engine = std::make_unique<Engine>(registry, config, c.ads, c.audio);
        c.scene = c.engine->checkScene(numbers_[static_cast<size_t>(i)]);
      } catch (...) {
        c.failed = std::current_exception();
      }
    }
    // Counted down after a failure or a stop as well, or poll would wait forever.
    --left_;
  });
}

BackgroundSceneCheck::~BackgroundSceneCheck() {
  stop_ = true;
  check_.finish();
}

bool BackgroundSceneCheck::poll() {
#ifndef __EMSCRIPTEN__
  if (left_ > 0) return false;
#endif
  finish();
  return true;
}

void BackgroundSceneCheck::wait() { finish(); }

void BackgroundSceneCheck::finish() {
  check_.finish();
  std::exception_ptr failed;
  for (Checked& c : checked_) {
    c.scene.reset();  // before its engine
    // Keeps the first failure in the order of numbers_, but the loop goes on to end the other
    // scenes.
    if (!failed) failed = std::exchange(c.failed, nullptr);
  }
  checked_.clear();
  if (failed) std::rethrow_exception(failed);
}

}  // namespace playroom
