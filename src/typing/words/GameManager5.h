// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Missing letter: the word stands in its own colors but for one letter, picked at
// random and hidden; the child types the missing letter. There is no cursor; the words
// come at random, and the game ends after 20 finished words.
#include "typing/words/SpokenWordGame.h"

namespace playroom {

class GameManager5 : public Script<GameManager5, SpokenWordGame> {
 public:
  PLAYROOM_SCRIPT(GameManager5);

  int lettersToGuess = 0;  // hidden letters still to type; 0 in the scene data

  void fields(FieldVisitor& f) override;
  // The word as it stands, then one random tile hidden (transparent white).
  void WordGenerationFun() override;
  Routine WaitForPlaySound() { return sayWordThenNext(WordIndex); }

 protected:
  Variant variant() const override { return Variant::HiddenLetter; }
  WordSetup wordSetup() const override { return {WordSetup::Cursor::None, {}, std::nullopt}; }
  bool countsWords() const override { return true; }
  void onMatch(GameObject& tile) override;
};

}  // namespace playroom
