// SPDX-License-Identifier: GPL-3.0-or-later
#include "typing/words/GameManager3.h"

namespace playroom {

void GameManager3::onMatch(GameObject& tile) {
  if (letterTyped(tile, kCursorStep)) startRoutine(WaitForPlaySound(WordIndex));
}

int GameManager3::nextWordIndex(int finishedIndex) {
  int next = finishedIndex + 1;
  // Back to the first word at the end of either list.
  if (next == static_cast<int>(WordsContainer.size()) || next == static_cast<int>(photosContainer.size())) next = 0;
  return next;
}

}  // namespace playroom
