#include "action/alien/ZombiesController.h"

#include "action/alien/PlayerController.h"
#include "action/alien/ZombiesGenerator.h"
#include "platform/GameObject.h"
#include "platform/MissingReference.h"
#include "platform/Scene.h"

namespace playroom {

void ZombiesController::fields(FieldVisitor& f) {
  f("speed", speed);
  f("gameOver", gameOver);
}

void ZombiesController::update() {
  gameObject().translateX(-speed * deltaTime());
  if (gameObject().position().x <= kLimitX && !gameOver) endGame();
}

void ZombiesController::endGame() {
  std::vector<GameObject*> aliens = scene().findActiveWithTag("Zombies");
  if (!aliens.empty()) {
    speed = 0;
    for (GameObject* a : aliens) a->setActive(false);  // this one among them
  }
  ZombiesGenerator& spawner = need(ZombiesGenerator::instance, "ZombiesGenerator");
  spawner.startTheGame = false;
  need(PlayerController::instance, "PlayerController").gameObject().setActive(false);
  need(spawner.gameoverPanel, "gameoverPanel").setActive(true);
  gameOver = true;
  requestInterstitialAd();
}

}  // namespace playroom
