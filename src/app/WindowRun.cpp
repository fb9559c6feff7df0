#include "app/WindowRun.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iostream>
#include <thread>

#include "platform/ads/HouseAdsClient.h"
#include "platform/audio/MixerAudio.h"
#include "platform/render/Screenshot.h"
#include "platform/script/ScriptedRun.h"
#include "platform/window/GameWindow.h"

namespace playroom {

int runInWindow(const AppOptions& o, const ScriptRegistry& registry, const EngineConfig& config) {
  bool scripted = !o.script.empty();
  HouseAdsClient houseAds;
  RecordingAdsClient recording;
  AdsClient& ads = scripted ? static_cast<AdsClient&>(recording) : houseAds;
  MixerAudio audio;
  Engine engine(registry, config, ads, audio);
  engine.events().enabled = scripted;
  engine.loadSceneNow(o.scene);
  GameWindow window;
  std::string error;
  if (!window.open(WindowOptions{o.fullscreen, o.width, o.height, o.renderer}, engine.assets(), &error)) {
    std::cerr << "playroom: cannot open a window: " << error << '\n';
    return 1;
  }

  if (scripted) {
    std::ifstream in(o.script);
    if (!in) {
      std::cerr << "playroom: cannot read script " << o.script << '\n';
      return 2;
    }
    audio.open();
    ScriptedRun run(
        engine, o.dt,
        [&] {
          if (!window.pumpEvents(engine)) engine.quit();
          engine.frame(o.dt);
          window.present(engine);
        },
        [&](const std::filesystem::path& p, std::string* err) { return writeScreenshot(engine, p, err); });
    return run.run(in, std::cout, std::cerr);
  }

  using Clock = std::chrono::steady_clock;
  constexpr auto kFramePeriod = std::chrono::microseconds(16667);
  auto last = Clock::now();
  bool first = true;
  while (!engine.quitRequested()) {
    if (!window.pumpEvents(engine)) break;
    auto now = Clock::now();
    // Real time, but never a jump: a stalled frame (a dragged window) counts as 0.1 s.
    double dt = o.fixedDt ? *o.fixedDt : std::clamp(std::chrono::duration<double>(now - last).count(), 0.0, 0.1);
    last = now;
    engine.frame(dt);
    window.present(engine);
    if (first) {
      first = false;
      if (o.firstFrameExit) break;
      audio.open();  // after the first frame, so the menu shows without waiting for it
    }
    // Pace to about 60 frames a second when the renderer has no vertical sync.
    auto next = now + kFramePeriod;
    if (Clock::now() < next) std::this_thread::sleep_until(next);
  }
  return 0;
}

}  // namespace playroom
