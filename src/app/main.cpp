// SPDX-License-Identifier: GPL-3.0-or-later
// Playroom: the main menu and its games, in a window or headless under a script.
#include <chrono>
#include <cstdlib>  // defines __GLIBC__; std::_Exit
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <iostream>
#include <optional>

#include "app/AllScripts.h"
#include "app/DataFolders.h"
#include "app/KeptProfile.h"
#include "app/Options.h"
#include "app/PageRun.h"
#include "app/WindowRun.h"
#include "platform/services/AdsClient.h"
#include "platform/services/AudioDevice.h"
#include "platform/engine/Engine.h"
#include "platform/core/Scene.h"
#include "platform/base/StopSignals.h"
#include "platform/base/WorkerPool.h"
#include "platform/render/Screenshot.h"
#include "app/BackgroundSceneCheck.h"
#include "platform/scene/SceneError.h"
#include "platform/script/ScriptedRun.h"

using namespace playroom;

namespace {
int runHeadless(const AppOptions& o, const ScriptRegistry& registry, const EngineConfig& config) {
  RecordingAdsClient ads;
  SilentAudio audio;
  Engine engine(registry, config, ads, audio);
  std::unique_ptr<Profile> profile = openProfile(o, std::cerr);
  engine.setProfile(*profile);
  // Every scene is checked beside the run, not before it: a broken install still ends
  // the run with the scene named and exit code 1, as soon as the check is over (or at
  // the end of the script), and a run that needs one scene does not wait for sixteen.
  std::optional<BackgroundSceneCheck> check(std::in_place, registry, config);
  engine.loadSceneNow(o.scene);
  ScriptedRun run(
      engine, o.dt,
      [&] {
        if (check && check->poll()) check.reset();
        engine.frame(o.dt);
      },
      [&](const std::filesystem::path& p, std::string* err) { return writeScreenshot(engine, p, err); });
  int code = run.runFile(o.script, std::cout, std::cerr);
  if (code == 0 && check) check->wait();
  return code;
}
// The run's end: the pool's workers are stopped first. One still busy in a call that
// cannot be cut short (a huge picture rasterised) must not hold the exit, nor see the
// program's objects end under it: the process then ends without destructors.
int finish(int code) {
  if (!WorkerPool::shared().shutDown(std::chrono::milliseconds(kStopGraceMs / 4))) {
    std::cout.flush();
    std::cerr.flush();
    std::_Exit(code);
  }
  return code;
}

int runGame(const AppOptions& options, const ScriptRegistry& registry);
}  // namespace

int main(int argc, char** argv) {
#ifdef __GLIBC__
  // One malloc arena: the start-up thread's freed memory is then reused by the main
  // thread instead of staying mapped in an arena of its own (about 1.5 MiB).
  mallopt(M_ARENA_MAX, 1);
#endif
  AppOptions options;
  try {
    options = parseOptions(argc, argv);
  } catch (const UsageError& e) {
    std::cerr << "playroom: " << e.what() << '\n' << kUsage;
    return 2;
  }
  if (options.help) {
    std::cout << kUsage << '\n' << kHelp;
    return 0;
  }
  if (options.version) {
    std::cout << "playroom " PLAYROOM_VERSION "\n";
    return 0;
  }
  catchStopSignals();
  ScriptRegistry registry;
  registerAllScripts(registry);
  return finish(runGame(options, registry));
}

namespace {
int runGame(const AppOptions& options, const ScriptRegistry& registry) {
  try {
#ifdef __EMSCRIPTEN__
    // The page's file system holds the data where the page build preloads it.
    EngineConfig config{options.dataDir.empty() ? PLAYROOM_DATA_DIR : options.dataDir, PLAYROOM_GENERATED_DIR,
                        options.seed};
    return options.headless ? runHeadless(options, registry, config) : runInPage(options, registry, config);
#else
    DataFolders folders = DataFolders::locate(options.dataDir);
    EngineConfig config{folders.data, folders.shipped, options.seed};
    return options.headless ? runHeadless(options, registry, config) : runInWindow(options, registry, config);
#endif
  } catch (const SceneError& e) {
    std::cerr << "playroom: bad scene data: " << e.what() << '\n';
    return 1;
  } catch (const std::exception& e) {
    std::cerr << "playroom: " << e.what() << '\n';
    return 1;
  }
}
}  // namespace
