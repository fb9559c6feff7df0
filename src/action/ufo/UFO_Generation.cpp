// SPDX-License-Identifier: GPL-3.0-or-later
#include "action/ufo/UFO_Generation.h"

#include "action/ufo/GameManager6.h"
#include "platform/core/GameObject.h"
#include "platform/core/MissingReference.h"
#include "platform/services/Random.h"
#include "platform/core/Scene.h"

namespace playroom {

void UFO_Generation::fields(FieldVisitor& f) {
  spawnerFields(f);
  f("explosion", explosion);
}

void UFO_Generation::update() {
  GameManager6& driver = need(GameManager6::instance, "GameManager6");
  if (!driver.isDone) return;
  // With no UFO in play the shot stays pending for the first one that comes.
  if (!shootFirst("UFO_Tag")) return;
  need(explosion, "explosion").play();
  driver.isDone = false;
}

void UFO_Generation::RestartGame() { loadScene(kScene); }

Routine UFO_Generation::Spawn() {
  // Ends when it resumes after the game is over.
  while (startTheGame) {
    float x = gameObject().position().x;
    float y = random().range(-1.0f, 3.0f);
    int k = random().range(0, static_cast<int>(theObjectPools.size()));
    sendOut(k, {x, y, 0});
    co_await WaitSeconds{nextSpawnWait()};
  }
}

}  // namespace playroom
