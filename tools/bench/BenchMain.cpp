// SPDX-License-Identifier: GPL-3.0-or-later
// The frame benchmarks: every *Bench.cpp in this folder adds its own.
#include <benchmark/benchmark.h>

BENCHMARK_MAIN();
