// SPDX-License-Identifier: GPL-3.0-or-later
#include "typing/spelling/GameManager9.h"

namespace playroom {

// Runs the spelling rounds: a finished word starts WaitForPlaySound, which sets up a drawn word
// and then tests for the end.
void GameManager9::fields(FieldVisitor& f) {
  keyboardFields(f, true);
  wordFields(f);
  f("allSpellings", allSpellings);
  pictureFields(f);
  f("gameOverPanel", gameOverPanel);
  f("letterStep", letterStep);
}

void GameManager9::start() {
  IntLettersPressed();
  readPicturesShowingCurrent(allSpellings);
  readWordsShowingCurrent();
  WordGenerationFun();
  wireHomeButton();
}

Routine GameManager9::WaitForPlaySound() {
  co_await WaitSeconds{0.3};
  co_await WaitSeconds{1.0};
  moveToWord(anyWordIndex());
  // The set-up in start made wordInt 1, so the move after the ninth finished word makes it 10.
  if (wordInt == kSetUpsAtEnd) endGame({allSpellings}, gameOverPanel);
}

}  // namespace playroom
