// SPDX-License-Identifier: GPL-3.0-or-later
#include "typing/words/SpokenWordGame.h"

namespace playroom {

// Carries the picture-word games from start through the spoken word to the next one or the end.
// The hidden-letter variant leaves out the cursor fields and reads its lists in the other order.
void SpokenWordGame::fields(FieldVisitor& f) {
  keyboardFields(f, true);  // GameManager5 has the cursor box field and leaves it be
  wordFields(f, !hiddenLetterGame());
  f("allPhotos", allPhotos);
  pictureFields(f);
  if (!hiddenLetterGame()) f("borderStartPosition", borderStartPosition);
  f("gameOverPanel", gameOverPanel);
}

void SpokenWordGame::start() {
  IntLettersPressed();
  if (hiddenLetterGame()) {
    readWordsShowingCurrent();
    readPicturesShowingCurrent(allPhotos);
  } else {
    readPicturesShowingCurrent(allPhotos);
    readWordsShowingCurrent();
  }
  WordGenerationFun();
  wireHomeButton();
}

Routine SpokenWordGame::sayWordThenNext(int finishedIndex) {
  co_await WaitSeconds{0.5};
  // Played before the move, because the sound is looked up by WordIndex.
  playCurrentWordSound();
  co_await WaitSeconds{1.0};
  moveToWord(nextWordIndex(finishedIndex));
  // Tested after the move, whose set-up raises wordInt in the counting games: 20 finished words
  // make 21 set-ups. GameManager3 goes by the finished index instead, 25 being its 26th word.
  if (endReached(finishedIndex)) endGame({allPhotos, allWords}, gameOverPanel);
}

}  // namespace playroom
