// SPDX-License-Identifier: GPL-3.0-or-later
// A scene switch's pictures and texts, made on threads before its first frame is drawn:
// the menu, the typing race (three big vector pictures), a matching puzzle and the
// coloring book, at the window's usual size; and a whole switch after a finger rested on
// the game's button. Real time: the threads' work is the point.
#include <benchmark/benchmark.h>

#include "BenchRig.h"
#include <SDL.h>

#include <chrono>
#include <string>

#include "app/ScenePrefetcher.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/render/SceneRenderer.h"
#include "platform/services/Input.h"
#include "platform/engine/UISystem.h"

namespace {
using namespace playroom;
using playroom::bench::Rig;

void PrepareShared(benchmark::State& state) {
  Rig rig(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    render::SceneRenderer r(nullptr, rig.engine.assets());
    r.setPrepareSize(kFrameWidth, kFrameHeight);
    r.prepareShared(*rig.engine.scene(), true, render::SceneRenderer::defaultShares());
    benchmark::DoNotOptimize(r.textures().pieceCount());
  }
}
BENCHMARK(PrepareShared)->Arg(0)->Arg(10)->Arg(12)->Arg(14)->Unit(benchmark::kMillisecond)->UseRealTime();

// A tap on a game's button after a finger rested on it, on the game's thread as the
// window does it: the load of the scene built ahead, its first frame played, the pieces
// still missing made on threads, the frame drawn (into a surface of the window's format).
// Each round starts from the menu drawn, with what the prefetcher made for that game.
void SwitchAfterHover(benchmark::State& state) {
  int scene = static_cast<int>(state.range(0));
  Rig rig(0);
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, kFrameWidth, kFrameHeight, 32, SDL_PIXELFORMAT_RGB888);
  SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(out);
  for (auto _ : state) {
    state.PauseTiming();
    rig.engine.loadSceneNow(0);
    rig.engine.frame(1.0 / 60);
    auto target = std::make_unique<render::SceneRenderer>(sdl, rig.engine.assets());
    target->drawScene(rig.engine.scene(), nullptr);
    ScenePrefetcher prefetcher(rig.registry, rig.engine.config());
    // A finger pressed on the button: the menu says so, the prefetcher builds it.
    Vec3 at = rig.engine.scene()->find("Games/Game" + std::to_string(scene))->position();
    rig.engine.input().queuePointer({PointerEvent::Down, UISystem::uiToScreen({at.x, at.y})});
    for (int i = 0; i < 1000 && prefetcher.heldScene() != scene; ++i) {
      rig.engine.frame(1.0 / 60);
      prefetcher.afterFrame(rig.engine, kFrameWidth, kFrameHeight);
      prefetcher.waitIdle(std::chrono::seconds(10));
    }
    state.ResumeTiming();
    prefetcher.loadBegins(rig.engine, scene, *target);
    rig.engine.loadSceneNow(scene);
    rig.engine.frame(1.0 / 60);
    target->prepareShared(*rig.engine.scene(), false, render::SceneRenderer::defaultShares());
    target->drawScene(rig.engine.scene(), nullptr);
    state.PauseTiming();
    target.reset();
    state.ResumeTiming();
  }
  SDL_DestroyRenderer(sdl);
  SDL_FreeSurface(out);
}
// A fixed count: each round's untimed setup (the menu, the prefetch) costs more than its switch.
BENCHMARK(SwitchAfterHover)->DenseRange(1, 15)->Iterations(20)->Unit(benchmark::kMillisecond)->UseRealTime();
}  // namespace
