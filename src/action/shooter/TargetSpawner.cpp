// SPDX-License-Identifier: GPL-3.0-or-later
#include "action/shooter/TargetSpawner.h"

#include "platform/core/GameObject.h"
#include "platform/core/MissingReference.h"
#include "platform/core/Scene.h"
#include "platform/services/Random.h"

namespace playroom {

// Holds the part of a shooting round that does not depend on the game. StartGame turns spawning on
// and starts the derived class's Spawn routine, which draws its pauses from nextSpawnWait and
// brings pooled targets into play through sendOut. shootFirst takes one out again by deactivating
// it, so the active flag is what marks a target as in play.
void TargetSpawner::spawnerFields(FieldVisitor& f) {
  f("theObjectPools", theObjectPools);
  f("startPanel", startPanel);
  f("gameoverPanel", gameoverPanel);
  f("startTheGame", startTheGame);
  f("blast", blast);
  f("spawnWaitMin", spawnWaitMin);
  f("spawnWaitMax", spawnWaitMax);
  f("leaveAtGameOver", leaveAtGameOver);
  // A wait of nothing would send a target out every frame until the pools are huge.
  f.check("spawnWaitMin", spawnWaitMin > 0, "must be above 0");
  f.check("spawnWaitMax", spawnWaitMax >= spawnWaitMin, "must not be below spawnWaitMin");
}

void TargetSpawner::StartGame() {
  // Set before the routine starts: a loop such as UFO_Generation's tests it first and would end
  // without a target.
  startTheGame = true;
  need(startPanel, "startPanel").setActive(false);
  startRoutine(Spawn());
}

float TargetSpawner::nextSpawnWait() { return random().range(spawnWaitMin, spawnWaitMax); }

GameObject& TargetSpawner::sendOut(int k, Vec3 at) {
  // The sign is tested first, as the cast would turn -1 into a huge index; with no pools, every k
  // is refused.
  if (k < 0 || static_cast<size_t>(k) >= theObjectPools.size()) throw MissingReference("target pool");
  GameObject& target = need(theObjectPools[static_cast<size_t>(k)], "target pool").GetPooledObject();
  target.setPosition(at);
  target.setActive(true);
  return target;
}

GameObject* TargetSpawner::shootFirst(const std::string& tag) {
  std::vector<GameObject*> inPlay = scene().findActiveWithTag(tag);
  if (inPlay.empty()) return nullptr;
  GameObject& target = *inPlay.front();
  target.setActive(false);  // back in its pool
  ParticleEffect& fx = need(blast, "blast");
  fx.gameObject().setPosition(target.position());
  fx.play();
  return &target;
}

}  // namespace playroom
