// SPDX-License-Identifier: GPL-3.0-or-later
#include "action/alien/ZombiesGenerator.h"

#include <string>

#include "action/alien/GameManager7.h"
#include "platform/core/GameObject.h"
#include "platform/core/MissingReference.h"
#include "platform/services/Random.h"
#include "platform/core/Scene.h"

namespace playroom {

void ZombiesGenerator::fields(FieldVisitor& f) {
  spawnerFields(f);
  f("killedCount", killedCount);
  f("killedText", killedText);
}

void ZombiesGenerator::update() {
  GameManager7& driver = need(GameManager7::instance, "GameManager7");
  if (!driver.isDone) return;
  // With no alien in play the shot stays pending, and the count waits with it.
  if (!shootFirst("Zombies")) return;
  driver.isDone = false;
  ++killedCount;
  need(killedText, "killedText").text = "You Killed " + std::to_string(killedCount) + " Aliens";
}

void ZombiesGenerator::RestartGame() { loadScene(kScene); }

Routine ZombiesGenerator::Spawn() {
  // Ends when it resumes after the game is over.
  while (startTheGame) {
    Vec3 at = gameObject().position();
    int k = random().range(0, static_cast<int>(theObjectPools.size()));
    sendOut(k, {at.x, at.y, 0});
    co_await WaitSeconds{nextSpawnWait()};
  }
}

}  // namespace playroom
