// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The letter keyboard for games that type whole words, one after another: the words are
// the children of `allWords`, read into `WordsContainer` at start; WordGenerationFun
// makes the word at `WordIndex` the one to type. Each game states how a new word is
// set up (start color of its tiles, where the cursor box goes) and may add its own steps.
#include <optional>
#include <vector>

#include "typing/LetterKeyboardGame.h"

namespace playroom {

class WordTypingGame : public LetterKeyboardGame {
 public:
  GameObject* allWords = nullptr;
  std::vector<GameObject*> WordsContainer;  // children of allWords, in child order
  int WordIndex = 0;
  GameObject* wordGO = nullptr;
  int letterIndex = 0;  // letters of the current word still to type

  // Sets up the word at WordIndex: wordGO, letterToType, tile colors, cursor box and
  // letterIndex. Games that add steps override it and call the base first.
  virtual void WordGenerationFun();

 protected:
  struct WordSetup {
    enum class Cursor {
      Fixed,         // to `cursorStart`
      FirstTile,     // to the first tile's world position
      FirstTileXY,   // to the first tile's x and y, z = 0
      None,          // the game has no cursor
    } cursor = Cursor::None;
    Vec3 cursorStart;
    std::optional<Color> startColor;  // none: tiles keep their scene colors
  };
  virtual WordSetup wordSetup() const = 0;

  // Scene-data fields of a word game, after the keyboard's. A game that counts its
  // letters under another name (GameManager5) leaves `letterIndex` out.
  void wordFields(FieldVisitor& f, bool withLetterIndex = true);
  // WordsContainer = children of allWords.
  void readWords();
  // Reads the words, hides them all and shows the one at WordIndex.
  void readWordsShowingCurrent();
  // Hides what belongs to the current word, goes to `next`, shows it and sets it up.
  void moveToWord(int next);
  // Shows or hides the word at WordIndex; games whose words come with pictures show or
  // hide the picture with it.
  virtual void showCurrent(bool shown);
  // The current word's own sound (its name said).
  void sayWord() override;
  // A uniform draw over every word of the list, the last one included.
  int anyWordIndex();
  // Shows or hides list[WordIndex]; an index off the list leaves everything as it is.
  void showAt(std::vector<GameObject*>& list, bool shown);
};

}  // namespace playroom
