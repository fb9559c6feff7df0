// SPDX-License-Identifier: GPL-3.0-or-later
// Building ahead the game under the pointer: built only once the pointer moved or
// pressed there, let go when it leaves, within its budget, taken by the tap's load only
// while the file's content is as it was read, and never growing lap after lap.
#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "app/ScenePrefetcher.h"
#include "platform/engine/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/ScriptRegistry.h"
#include "platform/render/SceneRenderer.h"
#include "platform/services/AdsClient.h"
#include "platform/services/AudioDevice.h"
#include "platform/services/Input.h"

namespace playroom {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr const char* kSmall = R"({"title": "Small", "objects": [
    {"name": "Main Camera", "pos": [0, 0, -10], "camera": {}, "backdrop": {}},
    {"name": "Panel", "sprite": {"picture": "shape:rounded", "size": [6, 2]}},
    {"name": "Dot", "sprite": {"picture": "shape:circle", "size": [1, 1]}},
    {"name": "Huge", "sprite": {"picture": "shape:rounded", "size": [20, 12]}}]})";

// Pieces each nearly the whole output: more than one hover's budget together.
constexpr const char* kBig = R"({"title": "Big", "objects": [
    {"name": "Main Camera", "pos": [0, 0, -10], "camera": {}, "backdrop": {}},
    {"name": "A", "sprite": {"picture": "shape:rounded", "size": [15, 9.5]}},
    {"name": "B", "sprite": {"picture": "shape:rounded", "size": [14.9, 9.4]}},
    {"name": "C", "sprite": {"picture": "shape:rounded", "size": [14.8, 9.3]}}]})";

// A data folder of scenes 0 (empty), 1 (small) and 2 (big), an engine playing scene 0,
// and a window's renderer drawing into a surface.
struct Rig {
  fs::path dir = fs::temp_directory_path() / ("playroom-prefetch-" + std::to_string(getpid()));
  ScriptRegistry registry;
  RecordingAdsClient ads;
  SilentAudio audio;
  std::unique_ptr<Engine> engine;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1280, 800, 32, SDL_PIXELFORMAT_RGB888);
  SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
  std::unique_ptr<render::SceneRenderer> target;

  Rig() {
    fs::create_directories(dir / "scenes");
    std::ofstream(dir / "scenes" / "00_menu.json") << R"({"objects": [{"name": "Menu"}]})";
    std::ofstream(dir / "scenes" / "01_small.json") << kSmall;
    std::ofstream(dir / "scenes" / "02_big.json") << kBig;
    engine = std::make_unique<Engine>(registry, EngineConfig{dir, dir, 1}, ads, audio);
    engine->loadSceneNow(0);
    target = std::make_unique<render::SceneRenderer>(sdl, engine->assets());
  }
  ~Rig() {
    target.reset();
    engine.reset();
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
  // One frame with that pointer event (x: its position), the menu saying it is on
  // game `on` (0: none), then the prefetcher's turn, its work waited for and taken.
  void frame(ScenePrefetcher& p, PointerEvent::Kind kind, float x, int on) {
    engine->input().queuePointer({kind, {x, 100}});
    engine->frame(1.0 / 60);
    engine->setPointedScene(on ? std::optional<int>(on) : std::nullopt);
    p.afterFrame(*engine, 1280, 800);
    ASSERT_TRUE(p.waitIdle(30s));
    p.afterFrame(*engine, 1280, 800);
  }
};

TEST(ScenePrefetcher, BuildsTheGameUnderAPointerThatMovedAndLetsGoWhenItLeaves) {
  Rig rig;
  ScenePrefetcher prefetcher(rig.registry, rig.engine->config());
  struct Step {
    const char* what;
    PointerEvent::Kind kind;
    float x;
    int on;    // the game whose button the pointer is on (0: none)
    int held;  // the game built and held after it (-1: none)
  };
  const Step steps[] = {{"first seen, resting on game 1 where the window opened", PointerEvent::Move, 10, 1, -1},
                        {"moved, still on game 1", PointerEvent::Move, 20, 1, 1},
                        {"left every button", PointerEvent::Move, 30, 0, -1},
                        {"a finger pressed game 2", PointerEvent::Down, 30, 2, 2},
                        {"moved on to game 1", PointerEvent::Move, 40, 1, 1}};
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    rig.frame(prefetcher, s.kind, s.x, s.on);
    EXPECT_EQ(prefetcher.heldScene(), s.held);
    EXPECT_EQ(rig.engine->builtAheadNumber(), s.held) << "the game's engine keeps the build held, nothing else";
    EXPECT_LE(prefetcher.heldBytes(), ScenePrefetcher::kHoverBudget);
  }
  // The tap: the pieces join the window's renderer (the panel, the dot and the backdrop;
  // a picture bigger than the output is left to the frame) and the load takes the build.
  prefetcher.loadBegins(*rig.engine, 1, *rig.target);
  EXPECT_EQ(rig.target->textures().pieceCount(), 2u);
  EXPECT_EQ(rig.target->backdropCount(), 1u);
  rig.engine->loadSceneNow(1);
  EXPECT_EQ(rig.engine->builtAheadNumber(), -1) << "the load took it";
  EXPECT_EQ(prefetcher.heldScene(), -1);
}

TEST(ScenePrefetcher, AHoverHoldsNoMoreThanItsBudget) {
  Rig rig;
  ScenePrefetcher prefetcher(rig.registry, rig.engine->config());
  rig.frame(prefetcher, PointerEvent::Down, 10, 2);
  ASSERT_EQ(prefetcher.heldScene(), 2);
  EXPECT_GT(prefetcher.heldBytes(), 0);
  EXPECT_LE(prefetcher.heldBytes(), ScenePrefetcher::kHoverBudget);
}

// A build is taken only while the file reads as it did: a change of the same size and
// time (the content differs) makes the load build the scene anew.
TEST(ScenePrefetcher, ABuildIsTakenOnlyWhileTheFileReadsTheSame) {
  for (bool changed : {false, true}) {
    SCOPED_TRACE(changed ? "changed, same size and time" : "as it was");
    Rig rig;
    ScenePrefetcher prefetcher(rig.registry, rig.engine->config());
    rig.frame(prefetcher, PointerEvent::Down, 10, 1);
    ASSERT_EQ(rig.engine->builtAheadNumber(), 1);
    fs::path file = rig.dir / "scenes" / "01_small.json";
    if (changed) {
      auto time = fs::last_write_time(file);
      std::string text = kSmall;
      text.replace(text.find("\"Panel\""), 7, "\"Pane1\"");
      std::ofstream(file) << text;
      fs::last_write_time(file, time);
    }
    prefetcher.loadBegins(*rig.engine, 1, *rig.target);
    rig.engine->loadSceneNow(1);
    EXPECT_EQ(rig.engine->scene()->find("Pane1") != nullptr, changed);
  }
}

// Lap after lap of hover, leave and tap, what the process holds stays where the first
// lap left it (allocator figures: the heap in use, not the pages it keeps).
TEST(ScenePrefetcher, MemoryStaysFlatLapAfterLap) {
  Rig rig;
  ScenePrefetcher prefetcher(rig.registry, rig.engine->config());
  auto lap = [&](float x) {
    for (int game : {1, 2}) {
      rig.frame(prefetcher, PointerEvent::Move, x, game);
      rig.frame(prefetcher, PointerEvent::Move, x + 1, 0);  // left
      rig.frame(prefetcher, PointerEvent::Down, x + 2, game);
      prefetcher.loadBegins(*rig.engine, game, *rig.target);
      rig.engine->loadSceneNow(game);
      rig.target->drawScene(rig.engine->scene(), nullptr);
      rig.engine->loadSceneNow(0);
      rig.target->drawScene(rig.engine->scene(), nullptr);
    }
  };
#ifdef __GLIBC__
  lap(0);
  size_t first = mallinfo2().uordblks;
  for (int i = 1; i <= 20; ++i) lap(static_cast<float>(i * 10));
  size_t last = mallinfo2().uordblks;
  EXPECT_LT(last, first + (size_t(1) << 20)) << "from " << first << " to " << last << " bytes in use";
#else
  lap(0);
#endif
}

}  // namespace
}  // namespace playroom
