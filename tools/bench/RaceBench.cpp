// SPDX-License-Identifier: GPL-3.0-or-later
// The word race: a headless frame with both cars driving over the hills.
#include <benchmark/benchmark.h>

#include "BenchRig.h"
#include "action/race/AICarController.h"
#include "action/race/GameManager10.h"
#include "action/race/PlayerCarController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace {
using namespace playroom;
using playroom::bench::Rig;

void RaceFrame(benchmark::State& state) {
  Rig rig(10);
  GameManager10& race = *GameManager10::instance;
  race.StartGame();
  Scene& scene = *rig.engine.scene();
  GameObject& red = *scene.find("CarRed");
  GameObject& green = *scene.find("CarGreen");
  for (auto _ : state) {
    // Drive time without end, at the motor speed of a fresh letter.
    race.isButtonPressed = true;
    race.timeToType = 10;
    PlayerCarController::instance->movement = -1500;
    rig.engine.input().queueText("q");  // a wrong letter: the full letter test runs
    rig.engine.frame(1.0 / 60);
    if (red.position().x > 200 || green.position().x > 200) {
      // Back to the first hills before either car reaches the flag.
      state.PauseTiming();
      for (GameObject* car : {&red, &green}) car->setPosition({car->position().x - 180, car->position().y, 0});
      state.ResumeTiming();
    }
  }
  state.counters["x"] = red.position().x;
}
BENCHMARK(RaceFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
