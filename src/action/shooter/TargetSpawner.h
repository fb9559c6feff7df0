// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the two shooters' spawners share: the pools of targets (one per kind), the
// start and game-over panels, the blast, the start control, the range of waits between
// two targets, taking a target from a random pool, and turning a pending shot into one
// target gone from play. Each game adds its own spawn loop, draws and what a hit counts.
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
  // Seconds from one target to the next, drawn anew each time between these two; each
  // game sets its own defaults.
  float spawnWaitMin = 2.0f;
  float spawnWaitMax = 4.0f;
  // What else leaves play when the game-over panel comes (the word strip), so that
  // nothing of the game shows behind the panel.
  std::vector<GameObject*> leaveAtGameOver;

  // Bound by scene data: hides the start panel and starts spawning.
  void StartGame();

 protected:
  void spawnerFields(FieldVisitor& f);
  virtual Routine Spawn() = 0;
  // The wait before the next target, drawn from the spawn wait range.
  float nextSpawnWait();
  // A copy from the pool at index k (drawn by the game), placed and shown.
  GameObject& sendOut(int k, Vec3 at);
  // The target with the tag that has been in play longest (the oldest of the tag
  // search, not the first in scene order: pool copies come back out of order) leaves
  // play in a blast; null when none is in play (the shot then stays pending).
  GameObject* shootFirst(const std::string& tag);
};

}  // namespace playroom
