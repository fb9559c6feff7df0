// SPDX-License-Identifier: GPL-3.0-or-later
#include "typing/scramble/GameManager8.h"

#include "platform/core/GameObject.h"
#include "platform/core/MissingReference.h"
#include "typing/scramble/Timer.h"

namespace playroom {

// Runs the scramble rounds, each finished word leading through WaitForPlaySound to a drawn one. It
// shares state with Timer both ways: Timer reads startTheGame and ends the game through the
// objects held here, while the routine refills Timer's clock.
void GameManager8::fields(FieldVisitor& f) {
  keyboardFields(f, true);
  wordFields(f);
  f("allScrambles", allScrambles);
  pictureFields(f);
  f("startPanel", startPanel);
  f("gameoverPanel", gameoverPanel);
  f("startTheGame", startTheGame);
  f("letterStep", letterStep);
}

void GameManager8::start() {
  IntLettersPressed();
  readPicturesShowingCurrent(allScrambles);
  readWordsShowingCurrent();
  // Needs both lists read, since the cursor's visibility depends on the current picture too.
  WordGenerationFun();
  wireHomeButton();
}

Routine GameManager8::WaitForPlaySound() {
  co_await WaitSeconds{0.3};
  Timer& clock = need(Timer::instance, "Timer");
  // Refilled before the 1.0 s wait, so a 30 s clock has about 29 s left when the new word appears.
  clock.totalTime = clock.startingTime;
  co_await WaitSeconds{1.0};
  moveToWord(anyWordIndex());
}

void GameManager8::StartGame() {
  startTheGame = true;
  need(startPanel, "startPanel").setActive(false);
}

void GameManager8::RestartGame() { loadScene(8); }

}  // namespace playroom
