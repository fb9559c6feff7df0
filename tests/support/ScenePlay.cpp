// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/ScenePlay.h"

#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>

#include "app/AllScripts.h"
#include "platform/script/ScriptedRun.h"

namespace playroom::testing {

// Both constructors go through start, which builds one engine on the registry and audio held here.
// run feeds script text to that engine, so scene state, dumps and errors carry over between calls.
// play builds on run, and object and events search the dump it returns.
ScenePlay::ScenePlay(int scene, uint64_t seed, std::string dataDir) { start(scene, seed, dataDir, recording_); }

ScenePlay::ScenePlay(int scene, AdsClient& ads) { start(scene, 1, PLAYROOM_DATA_DIR, ads); }

void ScenePlay::start(int scene, uint64_t seed, const std::string& dataDir, AdsClient& ads) {
  registerAllScripts(registry_);
  engine_ = std::make_unique<Engine>(registry_, EngineConfig{dataDir, PLAYROOM_GENERATED_DIR, seed}, ads, audio_);
  engine_->loadSceneNow(scene);
}

int ScenePlay::run(const std::string& script) {
  std::istringstream in(script);
  std::ostringstream out, err;
  ScriptedRun runner(*engine_, 1.0 / 60.0, [this] { engine_->frame(1.0 / 60.0); }, nullptr);
  int code = runner.run(in, out, err);
  std::istringstream lines(out.str());
  // Every non-empty output line must be JSON: parse throws otherwise, before errors is updated.
  for (std::string line; std::getline(lines, line);)
    if (!line.empty()) dumps.push_back(nlohmann::json::parse(line));
  errors += err.str();
  return code;
}

nlohmann::json ScenePlay::play(const std::string& script) {
  // The leading newline ends an unfinished last line, so "dump" stands alone.
  int code = run(script + "\ndump\n");
  if (code != 0) throw std::runtime_error("script failed: " + errors);
  return dumps.back();
}

std::string ScenePlay::keyTaps(const std::string& letters) {
  std::string s;
  // "ab" gives "click Keyboard/Key_a" and "click Keyboard/Key_b"; case is kept.
  for (char c : letters) s += std::string("click Keyboard/Key_") + c + "\n";
  return s;
}

// The result refers into dump, which must outlive it; the first matching path wins.
const nlohmann::json& ScenePlay::object(const nlohmann::json& dump, const std::string& path) {
  for (const auto& o : dump["objects"])
    if (o["path"] == path) return o;
  throw std::runtime_error("no object " + path + " in the dump");
}

std::vector<nlohmann::json> ScenePlay::events(const nlohmann::json& dump, const std::string& type) {
  std::vector<nlohmann::json> out;
  for (const auto& e : dump["events"])
    if (e["type"] == type) out.push_back(e);
  return out;
}

}  // namespace playroom::testing
