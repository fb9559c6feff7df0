// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one-match drag-and-drop game: the first piece that snaps onto its place finishes
// the puzzle; particles and a cheer at every match, the next puzzle two seconds later,
// and after the last one the completion panel and one interstitial ad.
#include "matching/DragMatchGame.h"

namespace playroom {

class DragDropMatchingItem : public Script<DragDropMatchingItem, DragMatchGame> {
 public:
  PLAYROOM_SCRIPT(DragDropMatchingItem);

  void fields(FieldVisitor& f) override {
    dragFields(f);
    puzzleFields(f);
  }
  void update() override { handlePointer(); }

  // Two seconds after a match: the next puzzle, or the completion panel after the last.
  // Each match starts one, so two matches in the wait move on by two puzzles.
  Routine GenerateNewPuzzle();

  // Home: the menu, then an interstitial ad (bound by scene data).
  void CloseButton();

 protected:
  void onMatch() override;
};

}  // namespace playroom
