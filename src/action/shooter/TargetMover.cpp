// SPDX-License-Identifier: GPL-3.0-or-later
#include "action/shooter/TargetMover.h"

#include "platform/core/GameObject.h"
#include "platform/core/MissingReference.h"
#include "platform/core/Scene.h"

namespace playroom {

// Each frame update moves the target and compares its position with the subclass's limit; crossing
// it runs endGame once for this target, which clears the field through the subclass's tag and
// spawner.
void TargetMover::moverFields(FieldVisitor& f) {
  f("speed", speed);
  f("gameOver", gameOver);
}

void TargetMover::update() {
  gameObject().translateX(-speed * deltaTime());
  // At or past the limit, since a frame's step can jump over the exact value.
  if (gameObject().position().x <= limitX() && !gameOver) endGame();
}

void TargetMover::endGame() {
  std::vector<GameObject*> targets = scene().findActiveWithTag(targetTag());
  if (!targets.empty()) {
    speed = 0;
    for (GameObject* t : targets) t->setActive(false);  // this one among them
  }
  // Clearing the flag lets a waiting Spawn loop finish when it resumes.
  TargetSpawner& s = spawner();
  s.startTheGame = false;
  onGameOver();
  for (GameObject* o : s.leaveAtGameOver) need(o, "leaveAtGameOver").setActive(false);
  need(s.gameoverPanel, "gameoverPanel").setActive(true);
  gameOver = true;
  recordFinish(result());
  requestInterstitialAd();
}

}  // namespace playroom
