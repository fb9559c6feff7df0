// SPDX-License-Identifier: GPL-3.0-or-later
// The matching games: a headless frame with a drag in progress, in which the piece
// follows the pointer and the match test casts a point ray every frame.
#include <benchmark/benchmark.h>

#include <cmath>

#include "BenchRig.h"
#include "matching/MatchingItem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/parts/Camera.h"

namespace {
using namespace playroom;
using playroom::bench::Rig;

constexpr int kScenes[] = {11, 12, 13, 15};

GameObject* firstPieceInPlay(Rig& rig) {
  for (MatchingItem* m : rig.engine.scene()->activeScriptsOf<MatchingItem>())
    if (m->itemType == ItemType::SOURCE) return &m->gameObject();
  return nullptr;
}

void pointer(Rig& rig, PointerEvent::Kind kind, float x, float y) {
  Vec2 screen = rig.engine.scene()->mainCamera()->worldToScreen({x, y, 0});
  rig.engine.input().queuePointer({kind, screen});
  rig.engine.frame(1.0 / 60);
}

void DragFrame(benchmark::State& state) {
  Rig rig(kScenes[state.range(0)]);
  GameObject* grabbed = firstPieceInPlay(rig);
  if (!grabbed) return state.SkipWithError("no piece in play");
  Vec3 piece = grabbed->position();
  pointer(rig, PointerEvent::Down, piece.x, piece.y);
  // Side to side above the pieces and below the places: the test runs, nothing matches.
  bool left = false;
  for (auto _ : state) {
    pointer(rig, PointerEvent::Move, piece.x + (left ? -0.4f : 0.4f), -1.2f);
    left = !left;
  }
  if (std::fabs(grabbed->position().y + 1.2f) > 0.01f) state.SkipWithError("the piece was not dragged");
}
BENCHMARK(DragFrame)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);
}  // namespace
