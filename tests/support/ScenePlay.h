// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Plays shipped scenes headless through the script interface, in-process, and keeps
// every dump line as JSON for the test to read.
#include <nlohmann/json.hpp>
#include <memory>
#include <string>
#include <vector>

#include "platform/services/AdsClient.h"
#include "platform/services/AudioDevice.h"
#include "platform/engine/Engine.h"
#include "platform/core/ScriptRegistry.h"

namespace playroom::testing {

class ScenePlay {
 public:
  explicit ScenePlay(int scene, uint64_t seed = 1, std::string dataDir = PLAYROOM_DATA_DIR);
  // With another ads client than the recording one (the house ads, to play their pacing).
  ScenePlay(int scene, AdsClient& ads);
  // Runs script lines; returns the exit code of the run. Dumps are appended to dumps.
  int run(const std::string& script);
  // Runs the script and returns its last dump (the script should end with "dump").
  nlohmann::json play(const std::string& script);

  Engine& engine() { return *engine_; }
  std::vector<nlohmann::json> dumps;
  std::string errors;

  // Script lines that tap the on-screen keys of the letters, one after another.
  static std::string keyTaps(const std::string& letters);

  // Helpers on one dump.
  static const nlohmann::json& object(const nlohmann::json& dump, const std::string& path);
  static std::vector<nlohmann::json> events(const nlohmann::json& dump, const std::string& type);

 private:
  ScriptRegistry registry_;
  RecordingAdsClient recording_;
  SilentAudio audio_;
  std::unique_ptr<Engine> engine_;

  void start(int scene, uint64_t seed, const std::string& dataDir, AdsClient& ads);
};

}  // namespace playroom::testing
