#include "app/WindowRun.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <chrono>
#include <fstream>
#include <iostream>
#include <thread>
#include <exception>

#include <SDL.h>
#include <locale.h>

#include "platform/core/FrameClock.h"
#include "platform/ads/HouseAdsClient.h"
#include "platform/audio/MixerAudio.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/Screenshot.h"
#include "platform/script/ScriptedRun.h"
#include "platform/core/StopSignals.h"
#include "platform/window/GameWindow.h"
#include "platform/window/QuietDesktop.h"

namespace playroom {

namespace {
// PLAYROOM_STARTUP_TRACE=1 prints when each start-up step ends, for tuning start-up.
void trace(const char* step) {
  static const bool on = std::getenv("PLAYROOM_STARTUP_TRACE") != nullptr;
  static const auto t0 = std::chrono::steady_clock::now();
  if (on)
    std::fprintf(stderr, "startup %7.2f ms  %s\n",
                 std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count(), step);
}
}  // namespace

int runInWindow(const AppOptions& o, const ScriptRegistry& registry, const EngineConfig& config) {
  // Without its fonts the game shows no letters at all: say which one is missing or damaged.
  if (std::string problem = render::FontFiles::standard().problem(); !problem.empty()) {
    std::cerr << "playroom: " << problem << '\n';
    return 1;
  }
  quietDesktopServices();  // sets the environment: before the second thread starts
  bool scripted = !o.script.empty();
  HouseAdsClient houseAds;
  RecordingAdsClient recording;
  AdsClient& ads = scripted ? static_cast<AdsClient&>(recording) : houseAds;
  MixerAudio audio;
  Engine engine(registry, config, ads, audio);
  engine.events().enabled = scripted;
  // The scene and the pictures and texts of its first frame are made on a second
  // thread while this one opens the window: the two take about as long, and the
  // window spends much of its time waiting for the display server.
  std::unique_ptr<render::SceneRenderer> prepared;
  std::exception_ptr failed;
  trace("engine");
  std::thread prepare([&] {
    // SDL, opening the window meanwhile, switches the process's locale to the user's
    // and back (for the X input method): this thread keeps the C locale throughout.
    locale_t cLocale = newlocale(LC_ALL_MASK, "C", nullptr);
    if (cLocale) uselocale(cLocale);
    try {
      engine.checkAllScenes();
      trace("scenes checked");
      engine.loadSceneNow(o.scene);
      trace("scene loaded");
      if (!o.fullscreen) {  // else the size is the screen's, known once the window is open
        prepared = std::make_unique<render::SceneRenderer>(nullptr, engine.assets());
        prepared->setPrepareSize(o.width, o.height);
        prepared->draw(engine);
        trace("first frame prepared");
      }
    } catch (...) {
      failed = std::current_exception();
    }
    SDL_TLSCleanup();  // SDL keeps per-thread data (its error text) it frees only this way
    if (cLocale) {
      uselocale(LC_GLOBAL_LOCALE);
      freelocale(cLocale);
    }
  });
  GameWindow window;
  std::string error;
  bool opened = window.open(WindowOptions{o.fullscreen, o.width, o.height, o.renderer}, engine.assets(), &error);
  trace("window open");
  prepare.join();
  if (failed) std::rethrow_exception(failed);
  if (opened) window.adoptPrepared(std::move(prepared));
  trace("textures made");
  if (!opened) {
    std::cerr << "playroom: cannot open a window: " << error << '\n';
    return 1;
  }

  if (scripted) {
    audio.open();
    ScriptedRun run(
        engine, o.dt,
        [&] {
          if (!window.pumpEvents(engine)) engine.quit();
          engine.frame(o.dt);
          window.present(engine);
        },
        [&](const std::filesystem::path& p, std::string* err) { return writeScreenshot(engine, p, err); });
    return run.runFile(o.script, std::cout, std::cerr);
  }

  using Clock = std::chrono::steady_clock;
  constexpr auto kFramePeriod = std::chrono::microseconds(16667);
  FrameClock clock;
  bool first = true;
  while (!engine.quitRequested() && !stopSignal()) {
    if (!window.pumpEvents(engine)) break;
    if (window.hidden()) {
      if (!window.waitWhileHidden(engine)) break;
      clock.resume();
      continue;
    }
    auto start = Clock::now();
    double dt = o.fixedDt ? *o.fixedDt : clock.tick(start);
    engine.frame(dt);
    window.present(engine);
    if (first) {
      trace("first frame shown");
      first = false;
      if (o.firstFrameExit) break;
      audio.open();  // after the first frame, so the menu shows without waiting for it
    }
    // Pace to about 60 frames a second when the renderer has no vertical sync.
    auto next = start + kFramePeriod;
    if (Clock::now() < next) std::this_thread::sleep_until(next);
  }
  return stopSignal() ? 128 + stopSignal() : 0;
}

}  // namespace playroom
