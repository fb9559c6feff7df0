// SPDX-License-Identifier: GPL-3.0-or-later
#include "typing/alphabet/GameManager2.h"

#include "platform/core/GameObject.h"
#include "platform/core/MissingReference.h"
#include "platform/parts/SoundSource.h"

namespace playroom {

// Runs a board of hidden letters that a match switches on. Both input paths end in allInActive,
// which update turns into a delayed change to the game-over panel.
void GameManager2::fields(FieldVisitor& f) {
  keyboardFields(f, false);
  f("alphabetGO", alphabetGO);
  f("allBorder", allBorder);
  f("gameOverPanel", gameOverPanel);
  f("allInActive", allInActive);
}

void GameManager2::start() {
  IntLettersPressed();
  tilesFrom(need(alphabetGO, "alphabetGO"));  // the tiles start hidden by scene data
  wireHomeButton();
}

void GameManager2::update() {
  RealKeyboard();
  if (allInActive) {
    // Lowered before the routine starts, so the following updates do not start another one from
    // the same signal.
    allInActive = false;
    startRoutine(DelayTimeEnd());
  }
}

void GameManager2::onMatch(GameObject& tile) {
  // boardTap tests whether the tile is active right after the match, so it must be shown here for
  // the scan to go on.
  tile.setActive(true);  // shown instead of recolored
  if (auto* s = tile.get<SoundSource>()) s->play();
}

Routine GameManager2::DelayTimeEnd() {
  co_await WaitSeconds{0.5};
  need(alphabetGO, "alphabetGO").setActive(false);
  need(allBorder, "allBorder").setActive(false);
  need(gameOverPanel, "gameOverPanel").setActive(true);
  recordFinish();
}

void GameManager2::RestartButtonFun() { loadScene(2); }

}  // namespace playroom
