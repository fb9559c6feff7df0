#include "action/ufo/UFO_Generation.h"

#include "action/ufo/GameManager6.h"
#include "platform/GameObject.h"
#include "platform/MissingReference.h"
#include "platform/Random.h"
#include "platform/Scene.h"

namespace playroom {

void UFO_Generation::fields(FieldVisitor& f) {
  f("theObjectPools", theObjectPools);
  f("startPanel", startPanel);
  f("gameoverPanel", gameoverPanel);
  f("startTheGame", startTheGame);
  f("blast", blast);
  f("explosion", explosion);
}

void UFO_Generation::update() {
  GameManager6& driver = need(GameManager6::instance, "GameManager6");
  if (!driver.isDone) return;
  // With no UFO in play the shot stays pending for the first one that comes.
  std::vector<GameObject*> ufos = scene().findActiveWithTag("UFO_Tag");
  if (ufos.empty()) return;
  GameObject& ufo = *ufos.front();
  ufo.setActive(false);  // back in its pool
  ParticleEffect& fx = need(blast, "blast");
  fx.gameObject().setPosition(ufo.position());
  fx.play();
  need(explosion, "explosion").play();
  driver.isDone = false;
}

void UFO_Generation::StartGame() {
  startTheGame = true;
  need(startPanel, "startPanel").setActive(false);
  startRoutine(Spawn());
}

void UFO_Generation::RestartGame() { loadScene(kScene); }

Routine UFO_Generation::Spawn() {
  // Ends when it resumes after the game is over.
  while (startTheGame) {
    float x = gameObject().position().x;
    float y = random().range(-1.0f, 3.0f);
    int k = random().range(0, static_cast<int>(theObjectPools.size()));
    if (theObjectPools.empty()) throw MissingReference("UFO pools");
    GameObject& ufo = need(theObjectPools[static_cast<size_t>(k)], "UFO pool").GetPooledObject();
    ufo.setPosition({x, y, 0});
    ufo.setActive(true);
    co_await WaitSeconds{random().range(2.0f, 4.0f)};
  }
}

}  // namespace playroom
