// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The alphabet board: hidden letters appear one by one; on the on-screen keyboard they
// must come in alphabet order, on a physical keyboard in any order. When the last
// hidden letter is shown (either path) the board gives way to the game-over panel.
#include "typing/LetterKeyboardGame.h"

namespace playroom {

class GameManager2 : public Script<GameManager2, LetterKeyboardGame> {
 public:
  PLAYROOM_SCRIPT(GameManager2);

  GameObject* alphabetGO = nullptr;
  GameObject* allBorder = nullptr;
  GameObject* gameOverPanel = nullptr;
  bool allInActive = false;  // set when every tile is shown; the next update ends the game

  void fields(FieldVisitor& f) override;
  void start() override;
  void update() override;

  void RestartButtonFun();  // bound by scene data
  Routine DelayTimeEnd();

 protected:
  Variant variant() const override { return Variant::Board; }
  void onMatch(GameObject& tile) override;
  void onBoardTapScan(bool allShown) override { allInActive = allShown; }
  void onBoardTypedComplete() override { allInActive = true; }
};

}  // namespace playroom
