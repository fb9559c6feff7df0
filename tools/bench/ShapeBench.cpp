// SPDX-License-Identifier: GPL-3.0-or-later
// The coverage of a rounded panel as a scene switch makes it: a full-frame panel, a
// button and a key of the on-screen keyboard.
#include <benchmark/benchmark.h>

#include "platform/render/Shapes.h"

namespace {
using namespace playroom::render;

void BM_RoundedCoverage(benchmark::State& state) {
  int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
  float corner = static_cast<float>(state.range(2));
  for (auto _ : state) benchmark::DoNotOptimize(shapeCoverage(Shape::Rounded, w, h, corner));
}
BENCHMARK(BM_RoundedCoverage)->Args({1280, 800, 48})->Args({320, 96, 24})->Args({96, 96, 24})->Unit(benchmark::kMicrosecond);
}  // namespace
