// SPDX-License-Identifier: GPL-3.0-or-later
// A scene switch's pictures and texts, made on threads before its first frame is drawn:
// the menu, the typing race (three big vector pictures), a matching puzzle and the
// coloring book, at the window's usual size. Real time: the threads' work is the point.
#include <benchmark/benchmark.h>

#include "BenchRig.h"
#include "platform/core/Scene.h"
#include "platform/render/SceneRenderer.h"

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
}  // namespace
