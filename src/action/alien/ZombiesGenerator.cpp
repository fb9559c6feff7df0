#include "action/alien/ZombiesGenerator.h"

#include <string>

#include "action/alien/GameManager7.h"
#include "platform/GameObject.h"
#include "platform/MissingReference.h"
#include "platform/Random.h"
#include "platform/Scene.h"

namespace playroom {

void ZombiesGenerator::fields(FieldVisitor& f) {
  f("theObjectPools", theObjectPools);
  f("startPanel", startPanel);
  f("gameoverPanel", gameoverPanel);
  f("startTheGame", startTheGame);
  f("blast", blast);
  f("killedCount", killedCount);
  f("killedText", killedText);
}

void ZombiesGenerator::update() {
  GameManager7& driver = need(GameManager7::instance, "GameManager7");
  if (!driver.isDone) return;
  // With no alien in play the shot stays pending, and the count waits with it.
  std::vector<GameObject*> aliens = scene().findActiveWithTag("Zombies");
  if (aliens.empty()) return;
  GameObject& alien = *aliens.front();
  alien.setActive(false);  // back in its pool
  ParticleEffect& fx = need(blast, "blast");
  fx.gameObject().setPosition(alien.position());
  fx.play();
  driver.isDone = false;
  ++killedCount;
  need(killedText, "killedText").text = "You Killed " + std::to_string(killedCount) + " Aliens";
}

void ZombiesGenerator::StartGame() {
  startTheGame = true;
  need(startPanel, "startPanel").setActive(false);
  startRoutine(Spawn());
}

void ZombiesGenerator::RestartGame() { loadScene(kScene); }

Routine ZombiesGenerator::Spawn() {
  // Ends when it resumes after the game is over.
  while (startTheGame) {
    Vec3 at = gameObject().position();
    int k = random().range(0, static_cast<int>(theObjectPools.size()));
    if (theObjectPools.empty()) throw MissingReference("alien pools");
    GameObject& alien = need(theObjectPools[static_cast<size_t>(k)], "alien pool").GetPooledObject();
    alien.setPosition({at.x, at.y, 0});
    alien.setActive(true);
    co_await WaitSeconds{random().range(1.5f, 3.0f)};
  }
}

}  // namespace playroom
