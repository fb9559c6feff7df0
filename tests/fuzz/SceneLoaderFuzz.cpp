// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target: any bytes as a scene file. Every input must give a loaded scene
// (which then runs a few frames under random-ish input) or one SceneError that names
// the file; anything else (a crash, a sanitizer report, another exception) is a bug.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "app/AllScripts.h"
#include "platform/services/AdsClient.h"
#include "platform/services/AudioDevice.h"
#include "platform/engine/Engine.h"
#include "platform/scene/SceneError.h"

namespace fs = std::filesystem;
using namespace playroom;

namespace {
// A data folder with the shipped prefabs and sounds' names, and one scene: the input.
const fs::path& dataDir() {
  static const fs::path dir = [] {
    fs::path d = fs::temp_directory_path() / ("playroom-fuzz-" + std::to_string(getpid()));
    fs::create_directories(d / "scenes");
    fs::copy(fs::path(PLAYROOM_DATA_DIR) / "prefabs", d / "prefabs", fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    std::atexit([] { fs::remove_all(fs::temp_directory_path() / ("playroom-fuzz-" + std::to_string(getpid()))); });
    return d;
  }();
  return dir;
}

const ScriptRegistry& registry() {
  static const ScriptRegistry r = [] {
    ScriptRegistry x;
    registerAllScripts(x);
    return x;
  }();
  return r;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  {
    std::ofstream(dataDir() / "scenes" / "00_fuzz.json", std::ios::binary).write(reinterpret_cast<const char*>(data),
                                                                                 static_cast<std::streamsize>(size));
  }
  RecordingAdsClient ads;
  SilentAudio audio;
  Engine engine(registry(), EngineConfig{dataDir(), PLAYROOM_GENERATED_DIR, size}, ads, audio);
  engine.onMissingScene = [](int) {};
  try {
    engine.loadSceneNow(0);
  } catch (const SceneError& e) {
    std::string m = e.what();
    if (m.find("00_fuzz.json") == std::string::npos && m.find("prefabs/") == std::string::npos) {
      std::cerr << "an error that names no file: " << m << '\n';
      std::abort();
    }
    return 0;
  }
  // It loaded: play a few frames with taps, typing and a key, as a child would.
  const char* typed[] = {"a", "Zq", "1 !", "\xc3\xa9"};
  for (int i = 0; i < 8; ++i) {
    engine.input().queuePointer({i % 2 ? PointerEvent::Up : PointerEvent::Down, {160.0f * i, 100.0f * i}});
    engine.input().queueText(typed[i % 4]);
    engine.input().setKeyHeld("escape", i == 5);
    try {
      engine.frame(1.0 / 60);
    } catch (const SceneError&) {
      return 0;  // a scene the input's buttons asked for is bad: reported, not a crash
    }
  }
  return 0;
}
