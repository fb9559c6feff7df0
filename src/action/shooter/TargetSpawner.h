// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the two shooters' spawners share: the pools of targets (one per kind), the
// start and game-over panels, the blast, the start control, taking a target from a
// random pool, and turning a pending shot into one target gone from play. Each game
// adds its own timing, draws and what a hit counts.
#include <string>
#include <vector>

#include "action/pooling/ObjectPooler.h"
#include "platform/core/Behaviour.h"
#include "platform/parts/ParticleEffect.h"

namespace playroom {

class TargetSpawner : public Behaviour {
 public:
  std::vector<ObjectPooler*> theObjectPools;  // one per kind of target
  GameObject* startPanel = nullptr;
  GameObject* gameoverPanel = nullptr;
  bool startTheGame = false;  // spawning is on
  ParticleEffect* blast = nullptr;

  // Bound by scene data: hides the start panel and starts spawning.
  void StartGame();

 protected:
  void spawnerFields(FieldVisitor& f);
  virtual Routine Spawn() = 0;
  // A copy from the pool at index k (drawn by the game), placed and shown.
  GameObject& sendOut(int k, Vec3 at);
  // The first target in play with the tag leaves play in a blast; null when none is
  // in play (the shot then stays pending).
  GameObject* shootFirst(const std::string& tag);
};

}  // namespace playroom
