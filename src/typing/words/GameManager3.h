// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Picture words in order: the word's letters stand as black silhouettes and are typed
// left to right under the cursor box; the words come in list order, and the game ends
// when the 26th word of the list is finished.
#include "typing/words/SpokenWordGame.h"

namespace playroom {

class GameManager3 : public Script<GameManager3, SpokenWordGame> {
 public:
  PLAYROOM_SCRIPT(GameManager3);
  static constexpr int kWordsToPlay = 26;

  // The routine counts in its argument, the index of the finished word.
  Routine WaitForPlaySound(int wordInt) { return sayWordThenNext(wordInt); }

 protected:
  Variant variant() const override { return Variant::FirstMatch; }
  WordSetup wordSetup() const override { return {WordSetup::Cursor::Fixed, cursorStart(), Color::opaqueBlack()}; }
  void onMatch(GameObject& tile) override;
  int nextWordIndex(int finishedIndex) override;
  bool endReached(int finishedIndex) const override { return finishedIndex + 1 == kWordsToPlay; }
};

}  // namespace playroom
