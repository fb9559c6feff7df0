// SPDX-License-Identifier: GPL-3.0-or-later
#include "typing/alphabet/GameManager.h"

#include "platform/core/GameObject.h"
#include "platform/core/MissingReference.h"

namespace playroom {

void GameManager::fields(FieldVisitor& f) {
  keyboardFields(f, true);
  f("alphabetGO", alphabetGO);
  f("gameOverPanel", gameOverPanel);
  f("winParticles", winParticles);
}

void GameManager::start() {
  IntLettersPressed();
  tilesFrom(need(alphabetGO, "alphabetGO"));  // colors stay as the scene data has them
  wireHomeButton();
}

void GameManager::update() { RealKeyboard(); }

void GameManager::onMatch(GameObject& tile) {
  matchFeedback(tile);
  GameObject& row = need(alphabetGO, "alphabetGO");
  Vec3 p = row.position();
  row.setPosition({p.x + kRowStep, p.y, 0});
  if (tile.name() == "Z") startRoutine(DelayTimeEnd());
}

Routine GameManager::DelayTimeEnd() {
  co_await WaitSeconds{0.5};
  need(winParticles, "winParticles").play();
  need(alphabetGO, "alphabetGO").setActive(false);
  // The ring stands still while the row walks under it, so it cannot be the row's child
  // in the scene; it leaves with the row here.
  need(borderBox, "borderBox").setActive(false);
  need(gameOverPanel, "gameOverPanel").setActive(true);
  recordFinish();
}

void GameManager::RestartButtonFun() { loadScene(1); }

}  // namespace playroom
