// SPDX-License-Identifier: GPL-3.0-or-later
// The shooters: a headless frame with ten targets in play, and taking a copy from a warm
// pool, which must not allocate.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "BenchRig.h"
#include "action/alien/ZombiesController.h"
#include "action/pooling/ObjectPooler.h"
#include "action/ufo/UfoMovement.h"
#include "platform/core/Scene.h"

// Every allocation of the benchmark binary is counted, so a step can be checked for none.
namespace {
std::atomic<long> gAllocations{0};
}
void* operator new(std::size_t n) {
  gAllocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
// GCC takes the free below for a mismatch with the replaced operator new; it is not one.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace {
using namespace playroom;
using playroom::bench::Rig;

struct ShooterScene {
  int number;
  const char* pools[3];
};
const ShooterScene kScenes[] = {{6, {"Pools/UfoPink", "Pools/UfoGreen", "Pools/UfoOrange"}},
                                {7, {"Pools/AlienGreen", "Pools/AlienPurple", "Pools/AlienBlue"}}};

ObjectPooler& pool(Rig& rig, const char* path) { return *rig.engine.scene()->find(path)->get<ObjectPooler>(); }

// Ten targets standing across the view (speed 0, so they never reach the limit), as the
// pools lend them in play.
void putTenInPlay(Rig& rig, const ShooterScene& s) {
  for (int i = 0; i < 10; ++i) {
    GameObject& o = pool(rig, s.pools[i % 3]).GetPooledObject();
    o.setPosition({-9.0f + 1.7f * i, -0.5f, 0});
    o.setActive(true);
    if (auto* m = o.get<UfoMovement>()) m->speed = 0;
    if (auto* m = o.get<ZombiesController>()) m->speed = 0;
  }
  rig.engine.frame(1.0 / 60);  // their starts
}

void ShooterFrame(benchmark::State& state) {
  const ShooterScene& s = kScenes[state.range(0)];
  Rig rig(s.number);
  putTenInPlay(rig, s);
  for (auto _ : state) {
    rig.engine.input().queueText("q");  // a wrong letter: the full letter test runs
    rig.engine.frame(1.0 / 60);
  }
}
BENCHMARK(ShooterFrame)->DenseRange(0, 1)->Unit(benchmark::kMicrosecond);

// Lend a copy from a pool with free copies and give it back, as a spawn and a shot do.
void WarmPoolTake(benchmark::State& state) {
  const ShooterScene& s = kScenes[state.range(0)];
  Rig rig(s.number);
  putTenInPlay(rig, s);
  ObjectPooler& p = pool(rig, s.pools[0]);
  p.GetPooledObject();  // warm: now at least one copy is free (this one grows the pool if none was)
  long allocations = 0;
  for (auto _ : state) {
    // Counted around the take alone: the benchmark library allocates now and then.
    long before = gAllocations.load(std::memory_order_relaxed);
    GameObject& o = p.GetPooledObject();
    o.setActive(true);
    benchmark::DoNotOptimize(&o);
    o.setActive(false);
    allocations += gAllocations.load(std::memory_order_relaxed) - before;
  }
  state.counters["allocations"] = static_cast<double>(allocations);
  if (allocations != 0) state.SkipWithError("taking a copy from a warm pool allocated");
}
BENCHMARK(WarmPoolTake)->DenseRange(0, 1)->Unit(benchmark::kNanosecond);
}  // namespace
