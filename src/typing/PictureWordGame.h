// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A word game whose words come with pictures: word i and picture i belong together, the
// pictures being the children of one container object that each game names itself
// (`allPhotos`, `allScrambles`, `allSpellings`), read into `photosContainer` at start.
// Only the current word and its picture are shown. The helpers are the steps that the
// picture, scramble and spelling games share; each game strings them in its own order.
#include <initializer_list>
#include <vector>

#include "typing/WordTypingGame.h"

namespace playroom {

class PictureWordGame : public WordTypingGame {
 public:
  std::vector<GameObject*> photosContainer;  // children of the picture container
  int wordInt = 0;  // words set up so far, the current one included (games that count)

  // Counts the word first in the games that count, then sets it up.
  void WordGenerationFun() override;
  // Reloads the scene the game stands in, whichever number it has; no ad. Bound by
  // scene data to the play-again control.
  void RestartButtonFun();
  // The cursor ring is in play only while the current word and its picture are and
  // letters remain to type; its position is left as it is.
  void showCursorWithWord();

 protected:
  // Games that count their word set-ups in `wordInt`.
  virtual bool countsWords() const { return false; }
  // `photosContainer`, and `wordInt` in the games that count.
  void pictureFields(FieldVisitor& f);
  // Reads the pictures, hides them all and shows the one at WordIndex.
  void readPicturesShowingCurrent(GameObject* container);
  // The word at WordIndex together with its picture.
  void showCurrent(bool shown) override;
  // The common match of the cursor games: one letter fewer, the match feedback, the
  // cursor one step on. True when the word is finished.
  bool letterTyped(GameObject& tile, float cursorStep);
  void playCurrentWordSound();
  // The end of a counted game: hides `hide` (pictures, words), shows the panel and
  // requests one interstitial ad.
  void endGame(std::initializer_list<GameObject*> hide, GameObject* panel);
};

}  // namespace playroom
