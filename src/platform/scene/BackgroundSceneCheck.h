// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Checks every scene of the data folder (Engine::checkAllScenes) on a thread of its own
// while the first frames are shown, so that a broken install is found at start without
// making the start slower. The check has an engine of its own;
// the scenes it built end on the thread that waits, since a scene's end touches the
// scripts' static state. The browser build has no threads for it: there the check runs
// when it is waited for (after the first frame).
#include <exception>
#include <memory>
#ifndef __EMSCRIPTEN__
#include <thread>
#endif
#include <vector>

#include "platform/core/Engine.h"
#include "platform/services/AdsClient.h"
#include "platform/services/AudioDevice.h"

namespace playroom {

class Scene;

class BackgroundSceneCheck {
 public:
  BackgroundSceneCheck(const ScriptRegistry& registry, const EngineConfig& config);
  ~BackgroundSceneCheck();
  BackgroundSceneCheck(const BackgroundSceneCheck&) = delete;
  BackgroundSceneCheck& operator=(const BackgroundSceneCheck&) = delete;

  // Waits for the check and throws the SceneError it met; once done, does nothing.
  void wait();

 private:
  RecordingAdsClient ads_;
  SilentAudio audio_;
  Engine engine_;
  std::vector<std::unique_ptr<Scene>> built_;
  std::exception_ptr failed_;
#ifdef __EMSCRIPTEN__
  bool done_ = false;
#else
  std::thread thread_;
#endif
};

}  // namespace playroom
