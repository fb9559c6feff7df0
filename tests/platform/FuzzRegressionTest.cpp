// SPDX-License-Identifier: GPL-3.0-or-later
// Scene files the fuzzer (tests/fuzz) found or that stand for its hardest cases: each
// loads and plays a few frames, or stops with one error that names the file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/AllScripts.h"
#include "platform/services/AdsClient.h"
#include "platform/services/AudioDevice.h"
#include "platform/engine/Engine.h"
#include "platform/scene/SceneError.h"

namespace playroom::testing {
namespace {

namespace fs = std::filesystem;

TEST(FuzzRegressions, LoadOrFailWithTheFileNamed) {
  std::string tmpl = (fs::temp_directory_path() / "playroom-regress-XXXXXX").string();
  fs::path dir = mkdtemp(tmpl.data());
  fs::create_directories(dir / "scenes");
  fs::copy(fs::path(PLAYROOM_DATA_DIR) / "prefabs", dir / "prefabs", fs::copy_options::recursive);
  ScriptRegistry registry;
  registerAllScripts(registry);
  int cases = 0;
  for (const auto& e : fs::directory_iterator(fs::path(PLAYROOM_TEST_DIR) / "fuzz" / "regressions")) {
    fs::copy_file(e.path(), dir / "scenes" / "00_case.json", fs::copy_options::overwrite_existing);
    RecordingAdsClient ads;
    SilentAudio audio;
    Engine engine(registry, EngineConfig{dir, PLAYROOM_GENERATED_DIR, 1}, ads, audio);
    engine.onMissingScene = [](int) {};
    try {
      engine.loadSceneNow(0);
      for (int i = 0; i < 5; ++i) {
        engine.input().queueText("az");
        engine.input().queuePointer({i % 2 ? PointerEvent::Up : PointerEvent::Down, {640, 400}});
        engine.frame(1.0 / 60);
      }
    } catch (const SceneError& err) {
      std::string m = err.what();
      EXPECT_TRUE(m.find("00_case.json") != std::string::npos || m.find("prefabs/") != std::string::npos)
          << e.path().filename() << ": " << m;
    }
    ++cases;
  }
  EXPECT_GT(cases, 0);
  fs::remove_all(dir);
}

}  // namespace
}  // namespace playroom::testing
