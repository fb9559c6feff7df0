// SPDX-License-Identifier: GPL-3.0-or-later
#include "action/shooter/ShooterWordGame.h"

#include "platform/core/GameObject.h"
#include "platform/core/MissingReference.h"
#include "platform/parts/Sprite.h"

namespace playroom {

void ShooterWordGame::shooterFields(FieldVisitor& f) {
  keyboardFields(f, true);
  wordFields(f);
  f("isDone", isDone);
  f("shotSound", shotSound);
  f("letterStep", letterStep);
}

void ShooterWordGame::startShooter() {
  IntLettersPressed();
  readWordsShowingCurrent();
  WordGenerationFun();
  wireHomeButton();
}

void ShooterWordGame::onMatch(GameObject& tile) {
  --letterIndex;
  need(shotSound, "shotSound").play();  // instead of the tile's own sound
  onShot();
  need(tile.get<Sprite>(), "tile sprite").color = Color::opaqueWhite();
  moveCursor(letterStep);
  // Until the routine sets up the next word the cursor box stands past the last tile,
  // so no letter matches.
  if (letterIndex <= 0) startRoutine(WaitForPlaySound());
}

Routine ShooterWordGame::WaitForPlaySound() {
  co_await WaitSeconds{0.5};
  isDone = true;
  // Every word, the last one included, can come next (the same word too).
  moveToWord(anyWordIndex());
}

}  // namespace playroom
