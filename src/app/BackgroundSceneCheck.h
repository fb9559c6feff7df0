// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Checks every scene of the data folder (built as Engine::checkAllScenes builds them) on
// the worker pool while the game already runs, so that a broken install is found at
// start without making the start, or the first input, wait for it. Each scene is one
// share, built by an engine of its own; the scenes end on the game's thread (poll,
// wait), since a scene's end touches the scripts' static state. Of several broken
// scenes the lowest number is reported, whichever worker met it first. The browser
// build has no threads for it: there the check runs at the first poll (after the first
// frame).
#include <atomic>
#include <exception>
#include <memory>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/base/WorkerPool.h"
#include "platform/services/AdsClient.h"
#include "platform/services/AudioDevice.h"

namespace playroom {

class Scene;

class BackgroundSceneCheck {
 public:
  BackgroundSceneCheck(const ScriptRegistry& registry, const EngineConfig& config);
  // Stops the check after the scenes being built, and waits for those.
  ~BackgroundSceneCheck();
  BackgroundSceneCheck(const BackgroundSceneCheck&) = delete;
  BackgroundSceneCheck& operator=(const BackgroundSceneCheck&) = delete;

  // Between frames, never waiting: once the check is over, lets go of what it built and
  // throws the SceneError it met. True once it is over.
  bool poll();
  // Waits for the check (taking over the scenes no worker has begun) and throws the
  // SceneError it met; once done, does nothing.
  void wait();

 private:
  // One scene's check: the engine it is built for, and what came of it.
  struct Checked {
    RecordingAdsClient ads;
    SilentAudio audio;
    std::unique_ptr<Engine> engine;
    std::unique_ptr<Scene> scene;
    std::exception_ptr failed;
  };
  void finish();

  std::vector<int> numbers_;
  std::vector<Checked> checked_;  // one per number
  std::atomic<bool> stop_{false};
  std::atomic<size_t> left_;  // scenes not yet checked
  WorkerPool::Shares check_;
};

}  // namespace playroom
