// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing a frame of every shipped scene with the software renderer: a still frame (the
// listing and its key only: the output already shows it) and a frame drawn in full (of
// every game).
#include <SDL.h>
#include <benchmark/benchmark.h>

#include "BenchRig.h"
#include "platform/core/Scene.h"
#include "platform/render/SceneRenderer.h"

namespace {
using namespace playroom;
using playroom::bench::Rig;

struct Output {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kFrameWidth, kFrameHeight, 32, SDL_PIXELFORMAT_RGB888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  ~Output() {
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }
};

void StillFrameDraw(benchmark::State& state) {
  Rig rig(static_cast<int>(state.range(0)));
  Output out;
  render::SceneRenderer r(out.renderer, rig.engine.assets());
  r.drawScene(rig.engine.scene(), nullptr);
  for (auto _ : state) benchmark::DoNotOptimize(r.drawScene(rig.engine.scene(), nullptr));
}
BENCHMARK(StillFrameDraw)->DenseRange(0, 9)->Unit(benchmark::kMicrosecond);

void FullFrameDraw(benchmark::State& state) {
  Rig rig(static_cast<int>(state.range(0)));
  Output out;
  render::SceneRenderer r(out.renderer, rig.engine.assets());
  for (auto _ : state) {
    r.invalidate();
    r.drawScene(rig.engine.scene(), nullptr);
  }
}
BENCHMARK(FullFrameDraw)->DenseRange(0, 15)->Unit(benchmark::kMicrosecond);

}  // namespace
