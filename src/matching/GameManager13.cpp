// SPDX-License-Identifier: GPL-3.0-or-later
#include "matching/GameManager13.h"

#include "matching/MatchingItem.h"
#include "platform/core/GameObject.h"
#include "platform/core/MissingReference.h"
#include "platform/core/Scene.h"

namespace playroom {

void GameManager13::fields(FieldVisitor& f) {
  dragFields(f);
  f("matchDone", matchDone);
  puzzleFields(f);
}

void GameManager13::update() {
  if (matchDone) return;  // waiting for the next puzzle, or finished
  CheckMatchDone();
  if (matchDone) {
    celebrate();
    startRoutine(GenerateNewPuzzle());
  }
  handlePointer();
}

void GameManager13::CheckMatchDone() {
  matchDone = true;
  // Every piece in play counts, inside the puzzles or not; with none, the puzzle is done.
  for (Behaviour* b : scene().behaviours()) {
    auto* item = dynamic_cast<MatchingItem*>(b);
    if (!item || !item->gameObject().exists() || !item->gameObject().activeInScene()) continue;
    if (!item->connected) {
      matchDone = false;
      return;
    }
  }
}

Routine GameManager13::GenerateNewPuzzle() {
  co_await WaitSeconds{2};
  if (!leavePuzzle()) co_return;
  if (index == puzzleCount()) {
    need(completedPanel, "completedPanel").setActive(true);
    recordFinish();
  }
  // A release during the wait was never handled, so the match state of the finished
  // puzzle is cleared here.
  matchDone = false;
  clickedOnDest = false;
  showPuzzle();
}

}  // namespace playroom
