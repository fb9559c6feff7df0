#include "action/ufo/UfoMovement.h"

#include "action/ufo/UFO_Generation.h"
#include "platform/GameObject.h"
#include "platform/MissingReference.h"
#include "platform/Scene.h"

namespace playroom {

void UfoMovement::fields(FieldVisitor& f) {
  f("speed", speed);
  f("gameOver", gameOver);
}

void UfoMovement::update() {
  gameObject().translateX(-speed * deltaTime());
  if (gameObject().position().x <= kLimitX && !gameOver) endGame();
}

void UfoMovement::endGame() {
  std::vector<GameObject*> ufos = scene().findActiveWithTag("UFO_Tag");
  if (!ufos.empty()) {
    speed = 0;
    for (GameObject* u : ufos) u->setActive(false);  // this one among them
  }
  UFO_Generation& spawner = need(UFO_Generation::instance, "UFO_Generation");
  spawner.startTheGame = false;
  need(spawner.gameoverPanel, "gameoverPanel").setActive(true);
  gameOver = true;
  requestInterstitialAd();
}

}  // namespace playroom
