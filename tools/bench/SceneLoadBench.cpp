// SPDX-License-Identifier: GPL-3.0-or-later
// Loading each shipped scene (every part and script read through its field listing),
// and one dump of its state, as a scripted run's "dump" writes it.
#include <benchmark/benchmark.h>

#include "BenchRig.h"
#include "platform/script/StateDump.h"

namespace {
using playroom::bench::Rig;

void LoadScene(benchmark::State& state) {
  Rig rig(static_cast<int>(state.range(0)));
  for (auto _ : state) rig.engine.loadSceneNow(static_cast<int>(state.range(0)));
}
BENCHMARK(LoadScene)->DenseRange(0, 15)->Unit(benchmark::kMicrosecond);

// The same load when the window built the scene ahead (a finger on its button): what is
// left on the game's thread, from the menu to the game's first frame played.
void LoadBuiltAhead(benchmark::State& state) {
  int scene = static_cast<int>(state.range(0));
  Rig rig(0);
  for (auto _ : state) {
    state.PauseTiming();
    rig.engine.loadSceneNow(0);
    rig.engine.frame(1.0 / 60);
    rig.engine.offerBuilt(rig.engine.buildAhead(scene));
    state.ResumeTiming();
    rig.engine.loadSceneNow(scene);
    rig.engine.frame(1.0 / 60);
  }
}
// A fixed count: each round's untimed setup (a build ahead) costs far more than its load.
BENCHMARK(LoadBuiltAhead)->DenseRange(1, 15)->Iterations(40)->Unit(benchmark::kMicrosecond);

void DumpScene(benchmark::State& state) {
  Rig rig(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(playroom::dumpState(rig.engine).dump());
}
BENCHMARK(DumpScene)->DenseRange(0, 9, 3)->Unit(benchmark::kMicrosecond);
}  // namespace
