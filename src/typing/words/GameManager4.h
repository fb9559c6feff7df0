// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Hidden picture words: as the picture words, but the letters stay invisible until
// typed, so the word is spelled from its picture; the words come at random, and the
// game ends after 20 finished words.
#include "typing/words/SpokenWordGame.h"

namespace playroom {

class GameManager4 : public Script<GameManager4, SpokenWordGame> {
 public:
  PLAYROOM_SCRIPT(GameManager4);

  Routine WaitForPlaySound() { return sayWordThenNext(WordIndex); }

 protected:
  Variant variant() const override { return Variant::FirstMatch; }
  WordSetup wordSetup() const override { return {WordSetup::Cursor::Fixed, cursorStart(), Color::transparentBlack()}; }
  bool countsWords() const override { return true; }
  bool hintSaysWord() const override { return true; }
  void onMatch(GameObject& tile) override {
    if (letterTyped(tile, kCursorStep)) startRoutine(WaitForPlaySound());
  }
};

}  // namespace playroom
