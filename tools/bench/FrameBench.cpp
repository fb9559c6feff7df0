// SPDX-License-Identifier: GPL-3.0-or-later
// The cost of one headless frame of the shipped scenes, idle and while a child types.
#include <benchmark/benchmark.h>

#include "BenchRig.h"
#include "platform/parts/Backdrop.h"
#include "platform/core/Scene.h"
#include "platform/render/BackdropPainter.h"

namespace {
using namespace playroom;
using playroom::bench::Rig;

void IdleFrame(benchmark::State& state) {
  Rig rig(static_cast<int>(state.range(0)));
  for (auto _ : state) rig.engine.frame(1.0 / 60);
}
BENCHMARK(IdleFrame)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

void TypingFrame(benchmark::State& state) {
  Rig rig(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    rig.engine.input().queueText("q");  // a wrong letter: the full test runs, nothing changes
    rig.engine.frame(1.0 / 60);
  }
}
BENCHMARK(TypingFrame)->DenseRange(1, 2)->Unit(benchmark::kMicrosecond);

void PointerFrame(benchmark::State& state) {
  Rig rig(static_cast<int>(state.range(0)));
  bool down = false;
  for (auto _ : state) {
    // Presses on empty sky: hit tests over every button, no click.
    rig.engine.input().queuePointer({down ? PointerEvent::Up : PointerEvent::Down, {640, 20}});
    down = !down;
    rig.engine.frame(1.0 / 60);
  }
}
BENCHMARK(PointerFrame)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);
// Painting the menu's landscape once (start-up, and each window size change).
void PaintBackdrop(benchmark::State& state) {
  Rig rig(0);
  const Backdrop* b = nullptr;
  rig.engine.scene()->forEach([&](GameObject& o) {
    if (!b) b = o.get<Backdrop>();
  });
  for (auto _ : state) SDL_FreeSurface(render::paintBackdrop(*b, 1280, 800));
}
BENCHMARK(PaintBackdrop)->Unit(benchmark::kMillisecond);
}  // namespace

