// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/TinyScene.h"

#include <fstream>
#include <stdexcept>

#include "app/AllScripts.h"
#include "platform/core/Scene.h"

namespace playroom::testing {

// Writes each scene text to a numbered file in a fresh temporary folder, then starts an engine on
// that folder and loads scene 0. The folder lives as long as the object. No frame runs here, so
// tests advance time themselves through frames.
TinyScene::TinyScene(std::vector<std::string> scenes, std::function<void(ScriptRegistry&)> extra) {
  std::string tmpl = (std::filesystem::temp_directory_path() / "playroom-tiny-XXXXXX").string();
  // mkdtemp replaces the X characters in place, so tmpl must be a writable string.
  dir_ = mkdtemp(tmpl.data());
  std::filesystem::create_directories(dir_ / "scenes");
  for (size_t i = 0; i < scenes.size(); ++i) {
    char name[32];
    std::snprintf(name, sizeof name, "%02zu_test.json", i);
    // The temporary stream closes at the end of this statement, so the text is written out before
    // the engine starts.
    std::ofstream(dir_ / "scenes" / name) << scenes[i];
  }
  registerAllScripts(registry_);
  if (extra) extra(registry_);
  engine_ = std::make_unique<Engine>(registry_, EngineConfig{dir_, PLAYROOM_GENERATED_DIR, 1}, ads_, audio_);
  engine_->loadSceneNow(0);
}

TinyScene::~TinyScene() {
  engine_.reset();
  std::filesystem::remove_all(dir_);
}

void TinyScene::frames(int n, double dt) {
  for (int i = 0; i < n; ++i) engine_->frame(dt);
}

GameObject& TinyScene::object(const std::string& path) {
  GameObject* o = engine_->scene()->find(path);
  if (!o) throw std::runtime_error("no object " + path);
  return *o;
}

}  // namespace playroom::testing
