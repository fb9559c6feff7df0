// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The match-all drag-and-drop game: a match only snaps the piece into place; once every
// matching piece active in the scene is connected, particles and a cheer play and the
// next puzzle comes two seconds later. The pointer is ignored during that wait.
#include "matching/DragMatchGame.h"

namespace playroom {

class GameManager13 : public Script<GameManager13, DragMatchGame> {
 public:
  PLAYROOM_SCRIPT(GameManager13);

  bool matchDone = false;  // every matching piece active in the scene is connected

  void fields(FieldVisitor& f) override;
  // The check runs before the pointer, so the cheer for a finished puzzle comes in the
  // frame after its last match.
  void update() override;

  void CheckMatchDone();
  Routine GenerateNewPuzzle();

  // Home: the menu only; this game requests no interstitial ad (bound by scene data).
  void CloseButton() { loadScene(0); }

 protected:
  void onMatch() override {}
};

}  // namespace playroom
