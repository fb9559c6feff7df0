// SPDX-License-Identifier: GPL-3.0-or-later
// The coloring book (scene 14): one headless frame of an open painting level, idle and
// while a child taps regions (press frame, then the release frame with its point ray
// cast and paint), one while panning the zoomed view, and the scene's load.
#include <benchmark/benchmark.h>

#include "BenchRig.h"
#include "platform/core/Scene.h"
#include "platform/parts/Button.h"
#include "platform/parts/Camera.h"

namespace {
using playroom::bench::Rig;

constexpr int kScene = 14;

// The house open, a color picked, as a child leaves it between taps.
void openHouse(Rig& rig) {
  playroom::Scene& s = *rig.engine.scene();
  s.find("MenuPanel/Pictures/House")->get<playroom::Button>()->click();
  s.find("Tools/Palette/Red")->get<playroom::Button>()->click();
  rig.engine.frame(1.0 / 60);
}

void ColoringIdleFrame(benchmark::State& state) {
  Rig rig(kScene);
  openHouse(rig);
  for (auto _ : state) rig.engine.frame(1.0 / 60);
}
BENCHMARK(ColoringIdleFrame)->Unit(benchmark::kMicrosecond);

// Alternate frames press and release on the roof: every other frame casts and paints.
void ColoringTapFrame(benchmark::State& state) {
  Rig rig(kScene);
  openHouse(rig);
  playroom::Vec2 roof = rig.engine.scene()->mainCamera()->worldToScreen({-2.525f, 1.25f, 0});
  bool down = false;
  for (auto _ : state) {
    rig.engine.input().queuePointer({down ? playroom::PointerEvent::Up : playroom::PointerEvent::Down, roof});
    down = !down;
    rig.engine.frame(1.0 / 60);
  }
}
BENCHMARK(ColoringTapFrame)->Unit(benchmark::kMicrosecond);

// Zoomed in, the finger held and moving back and forth: the camera pans every frame.
void ColoringPanFrame(benchmark::State& state) {
  Rig rig(kScene);
  openHouse(rig);
  rig.engine.scene()->find("Tools/ZoomButton")->get<playroom::Button>()->click();
  rig.engine.input().queuePointer({playroom::PointerEvent::Down, {400, 400}});
  rig.engine.frame(1.0 / 60);
  int i = 0;
  for (auto _ : state) {
    rig.engine.input().queuePointer({playroom::PointerEvent::Move, {static_cast<float>(400 + (i++ % 40)), 400}});
    rig.engine.frame(1.0 / 60);
  }
}
BENCHMARK(ColoringPanFrame)->Unit(benchmark::kMicrosecond);

void ColoringSceneLoad(benchmark::State& state) {
  Rig rig(kScene);
  for (auto _ : state) rig.engine.loadSceneNow(kScene);
}
BENCHMARK(ColoringSceneLoad)->Unit(benchmark::kMillisecond);
}  // namespace
