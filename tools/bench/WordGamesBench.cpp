// SPDX-License-Identifier: GPL-3.0-or-later
// The cost of one headless frame of the word games (scenes 3, 4, 5, 8, 9), idle and
// while a child types a wrong letter, and of the scramble with its clock running.
#include <benchmark/benchmark.h>

#include "BenchRig.h"
#include "platform/core/Scene.h"
#include "typing/scramble/GameManager8.h"

namespace {
using playroom::bench::Rig;

void WordSceneIdleFrame(benchmark::State& state) {
  Rig rig(static_cast<int>(state.range(0)));
  for (auto _ : state) rig.engine.frame(1.0 / 60);
}
BENCHMARK(WordSceneIdleFrame)->Arg(3)->Arg(4)->Arg(5)->Arg(8)->Arg(9)->Unit(benchmark::kMicrosecond);

void WordSceneTypingFrame(benchmark::State& state) {
  Rig rig(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    rig.engine.input().queueText("q");  // a wrong letter: the full match test, no change
    rig.engine.frame(1.0 / 60);
  }
}
BENCHMARK(WordSceneTypingFrame)->Arg(3)->Arg(4)->Arg(5)->Arg(8)->Arg(9)->Unit(benchmark::kMicrosecond);

// The clock counts down and writes its label every frame; it is filled again before it
// runs out, so the game never ends during the run.
void ScrambleClockFrame(benchmark::State& state) {
  Rig rig(8);
  auto* manager = playroom::GameManager8::instance;
  if (manager) manager->StartGame();
  int frames = 0;
  for (auto _ : state) {
    rig.engine.frame(1.0 / 60);
    if (++frames == 1200) {
      state.PauseTiming();
      rig.engine.loadSceneNow(8);
      rig.engine.frame(1.0 / 60);
      if ((manager = playroom::GameManager8::instance)) manager->StartGame();
      frames = 0;
      state.ResumeTiming();
    }
  }
}
BENCHMARK(ScrambleClockFrame)->Unit(benchmark::kMicrosecond);
}  // namespace
