// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A scene written from a JSON text into a temporary data folder, with test scripts
// registered next to the games', for engine tests that need a small fixture.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/services/AdsClient.h"
#include "platform/services/AudioDevice.h"
#include "platform/engine/Engine.h"
#include "platform/core/ScriptRegistry.h"

namespace playroom::testing {

class TinyScene {
 public:
  // scenes: texts of scene 0, 1, ... ; extra registers test scripts.
  explicit TinyScene(std::vector<std::string> scenes, std::function<void(ScriptRegistry&)> extra = {});
  ~TinyScene();

  Engine& engine() { return *engine_; }
  void frames(int n, double dt = 1.0 / 60.0);
  GameObject& object(const std::string& path);

 private:
  std::filesystem::path dir_;
  ScriptRegistry registry_;
  RecordingAdsClient ads_;
  SilentAudio audio_;
  std::unique_ptr<Engine> engine_;
};

}  // namespace playroom::testing
