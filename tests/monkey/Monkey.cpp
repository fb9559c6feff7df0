// SPDX-License-Identifier: GPL-3.0-or-later
#include "Monkey.h"

#include <malloc.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <random>

#include "app/AllScripts.h"
#include "platform/services/AdsClient.h"
#include "platform/services/AudioDevice.h"
#include "platform/parts/Button.h"
#include "platform/engine/Engine.h"
#include "platform/core/Scene.h"
#include "platform/engine/UISystem.h"
#include "platform/render/Screenshot.h"
#include "platform/scene/SceneLoader.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PLAYROOM_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define PLAYROOM_ASAN 1
#endif
#ifdef PLAYROOM_ASAN
// The sanitizer runtime's own count (its header is not installed with every compiler).
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace playroom::monkey {

size_t heapInUse() {
#ifdef PLAYROOM_ASAN
  return __sanitizer_get_current_allocated_bytes();
#else
  return mallinfo2().uordblks;
#endif
}

namespace {

// Text a child (or a cat on the keyboard) types: letters in both cases, digits,
// spaces, punctuation, accents, emoji, a lone continuation byte.
const char* const kTexts[] = {"a", "Z", "q", "m", "abc", "ZZZ", "hello", "1", "0 9", " ", "  ", "!", "?.,;", "\t",
                              "\xc3\xa9", "\xc3\x84\xc3\xb6", "\xe2\x82\xac", "\xf0\x9f\x90\xb6", "\x80", "aB1 !\xc3\xa9"};
const char* const kKeys[] = {"escape", "space", "return", "a", "left", "f11", "backspace", "tab"};

class Driver {
 public:
  Driver(const MonkeyConfig& c, MonkeyReport& r) : config_(c), report_(r), rng_(c.seed) {
    registerAllScripts(registry_);
  }

  void run() {
    std::vector<int> scenes = config_.scenes;
    if (scenes.empty())
      for (int n = 0; n < 100; ++n)
        if (!SceneLoader::sceneFile(config_.dataDir, n).empty()) scenes.push_back(n);
    long n = config_.eventsPerScene, warmUpEnd = n / 5, lateStart = n * 3 / 4;
    for (int scene : scenes) {
      target_ = scene;
      report_.failedScene = scene;
      rng_.seed(sceneSeed(config_.seed, scene));
      if (config_.sceneStarted) config_.sceneStarted(scene);
      restart();
      MonkeyReport::Heap& heap = report_.heap[scene];
      for (long i = 0; i < n; ++i) {
        event();
        ++report_.events;
        ++report_.eventsInScene[engine_->activeSceneNumber()];
        if (engine_->activeSceneNumber() != target_) comeBack();
        if (i % 500 == 0 && (i <= warmUpEnd || i >= lateStart)) {
          size_t now = heapInUse();
          size_t& mark = i <= warmUpEnd ? heap.warm : heap.late;
          mark = std::max(mark, now);
        }
        if (config_.renderEvery > 0 && (i + 1) % config_.renderEvery == 0) renderOffscreen();
        if (config_.progressEvery > 0 && report_.events % config_.progressEvery == 0) config_.progress(report_);
      }
    }
    report_.failedScene = -1;
  }

 private:
  // A seed of each scene's own: splitmix64 of the run's seed and the scene's number.
  static uint64_t sceneSeed(uint64_t seed, int scene) {
    uint64_t z = seed + 0x9e3779b97f4a7c15ull * static_cast<uint64_t>(scene + 1);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
  }

  // The scene under test was left: back to it, as a child sent there would go.
  void comeBack() {
    engine_->loadSceneNow(target_);
    ++report_.sceneLoads;
    ++report_.returns;
  }
  double uniform() { return std::uniform_real_distribution<double>(0, 1)(rng_); }
  int below(int n) { return static_cast<int>(rng_() % static_cast<uint64_t>(n)); }
  Vec2 anywhere() {
    // Now and then a little outside the frame, as a drag off the window edge.
    return {static_cast<float>(uniform() * 1400 - 60), static_cast<float>(uniform() * 900 - 50)};
  }

  // A fresh engine on the scene under test (at start, and after the menu quit).
  void restart() {
    engine_.reset();
    engine_ = std::make_unique<Engine>(registry_, EngineConfig{config_.dataDir, PLAYROOM_GENERATED_DIR, rng_()}, ads_, audio_);
    engine_->onMissingScene = [](int) {};
    engine_->events().enabled = false;  // a million events would only fill the log
    engine_->loadSceneNow(target_);
    ++report_.sceneLoads;
  }

  // Never held across frames: a quit on the menu replaces the engine.
  Input& input() { return engine_->input(); }

  void frame(double dt = 1.0 / 60) {
    int before = engine_->activeSceneNumber();
    engine_->frame(dt);
    ++report_.frames;
    if (engine_->activeSceneNumber() != before) ++report_.sceneLoads;
    if (engine_->quitRequested()) {
      ++report_.quits;
      restart();
    }
  }

  void frames(int n) {
    for (int i = 0; i < n; ++i) frame();
  }

  // Controls that leave or restart the scene: pressed one time in ten that they are
  // picked, so that a share gets far into its game. On the menu every button opens a
  // game, each a load there and back.
  bool leaves(const GameObject& o) const {
    return target_ == 0 || o.name() == "HomeButton" || o.name() == "RestartButton" || o.name() == "PlayAgainButton";
  }

  Vec2 someButton() {
    std::vector<Vec2> centers;
    bool spareLeaving = uniform() < 0.9;
    engine_->scene()->forEach([&](GameObject& o) {
      if (o.activeInScene() && o.get<Button>() && !(spareLeaving && leaves(o))) {
        Vec3 p = o.position();
        centers.push_back(UISystem::uiToScreen({p.x, p.y}));
      }
    });
    return centers.empty() ? anywhere() : centers[static_cast<size_t>(below(static_cast<int>(centers.size())))];
  }

  void tap(Vec2 p) {
    input().queuePointer({PointerEvent::Down, p});
    if (uniform() < 0.3) input().queuePointer({PointerEvent::Up, p});  // press and release in one frame
    frame();
    input().queuePointer({PointerEvent::Up, p});
    frame();
  }

  void event() {
    double k = uniform();
    if (k < 0.25) {
      tap(someButton());
    } else if (k < 0.35) {
      tap(anywhere());
    } else if (k < 0.45) {
      // A drag with a few moves, sometimes ending elsewhere than it began.
      Vec2 p = uniform() < 0.5 ? someButton() : anywhere();
      input().queuePointer({PointerEvent::Down, p});
      frame();
      for (int i = below(6); i >= 0; --i) {
        p = {p.x + static_cast<float>(uniform() * 200 - 100), p.y + static_cast<float>(uniform() * 200 - 100)};
        input().queuePointer({PointerEvent::Move, p});
        frame();
      }
      input().queuePointer({PointerEvent::Up, p});
      frame();
    } else if (k < 0.50) {
      Vec2 p = someButton();
      input().queuePointer({PointerEvent::Down, p});
      frames(1 + below(40));  // held
      input().queuePointer({PointerEvent::Up, p});
      frame();
    } else if (k < 0.56) {
      // Two or three fingers at once; the first is also the pointer.
      int fingers = 2 + below(2);
      for (int f = 0; f < fingers; ++f) input().queueTouch({f, Touch::Began, anywhere()});
      Vec2 first = anywhere();
      input().queuePointer({PointerEvent::Down, first});
      frame();
      for (int f = 0; f < fingers; ++f) input().queueTouch({f, Touch::Moved, anywhere()});
      frame();
      for (int f = 0; f < fingers; ++f) input().queueTouch({f, Touch::Ended, anywhere()});
      input().queuePointer({PointerEvent::Up, first});
      frame();
    } else if (k < 0.80) {
      input().queueText(kTexts[below(static_cast<int>(std::size(kTexts)))]);
      frame();
    } else if (k < 0.85) {
      const char* key = kKeys[below(static_cast<int>(std::size(kKeys)))];
      input().setKeyHeld(key, true);
      frames(1 + below(3));
      input().setKeyHeld(key, false);
      frame();
    } else if (k < 0.88) {
      // Focus lost in the middle of a press, then back.
      input().queuePointer({PointerEvent::Down, someButton()});
      frame();
      input().releaseEverything();
      frame();
    } else if (k < 0.90) {
      frame(0.2 + uniform() * 2);  // a long frame (a stall): physics must not spiral
    } else if (k < 0.93) {
      engine_->requestLoad(below(2) ? target_ : below(100));  // also scenes that do not exist
      frame();
    } else {
      frames(1 + below(30));
    }
  }

  // A frame drawn offscreen at a random window size, as resizes would draw it.
  void renderOffscreen() {
    std::string error;
    int w = 160 + below(1800), h = 100 + below(1300);
    render::renderOffscreen(*engine_, w, h, &error);
    ++report_.renders;
  }

  const MonkeyConfig& config_;
  MonkeyReport& report_;
  std::mt19937_64 rng_;
  ScriptRegistry registry_;
  RecordingAdsClient ads_;
  SilentAudio audio_;
  std::unique_ptr<Engine> engine_;
  int target_ = 0;
};

}  // namespace

MonkeyReport runMonkey(const MonkeyConfig& config) {
  MonkeyReport report;
  try {
    Driver(config, report).run();
  } catch (const std::exception& e) {
    // Bad scene data met in play (a control leading to a broken scene), or a bug.
    report.failure = std::string("stopped after ") + std::to_string(report.events) + " events: " + e.what();
    return report;
  }
  // Growth after warm-up beyond a little slack (caches, a pool at its high mark) is a leak.
  constexpr size_t kSlack = 2u << 20;
  for (auto [scene, heap] : report.heap)
    if (heap.late > heap.warm + kSlack)
      report.failure = "while playing from scene " + std::to_string(scene) + " the heap grew from " +
                       std::to_string(heap.warm) + " to " + std::to_string(heap.late) + " bytes after warm-up";
  return report;
}

}  // namespace playroom::monkey
