// SPDX-License-Identifier: GPL-3.0-or-later
#include "typing/WordTypingGame.h"

#include "platform/core/GameObject.h"
#include "platform/core/MissingReference.h"
#include "platform/parts/SoundSource.h"
#include "platform/parts/Sprite.h"
#include "platform/services/Random.h"

namespace playroom {

// Walks a typing game through its words: the children of one container become the list, WordIndex
// picks the current word, and that word's own children become the tiles the keyboard base matches
// against. The list must be read before a word is set up, because set-up throws on an index
// outside it. moveToWord then joins hiding, showing and set-up into one step.
void WordTypingGame::wordFields(FieldVisitor& f, bool withLetterIndex) {
  f("allWords", allWords);
  f("WordsContainer", WordsContainer);
  f("WordIndex", WordIndex);
  f("wordGO", wordGO);
  if (withLetterIndex) f("letterIndex", letterIndex);
}

void WordTypingGame::readWords() {
  GameObject& all = need(allWords, "allWords");
  WordsContainer.assign(all.children().begin(), all.children().end());
}

void WordTypingGame::showAt(std::vector<GameObject*>& list, bool shown) {
  if (WordIndex >= 0 && static_cast<size_t>(WordIndex) < list.size())
    need(list[static_cast<size_t>(WordIndex)], "word or picture").setActive(shown);
}

void WordTypingGame::readWordsShowingCurrent() {
  readWords();
  for (GameObject* w : WordsContainer) need(w, "word").setActive(false);
  showAt(WordsContainer, true);
}

void WordTypingGame::showCurrent(bool shown) { showAt(WordsContainer, shown); }

void WordTypingGame::moveToWord(int next) {
  // The hide comes before WordIndex changes, because showCurrent finds what to hide through that
  // index.
  showCurrent(false);
  WordIndex = next;
  showCurrent(true);
  WordGenerationFun();
}

void WordTypingGame::sayWord() {
  if (wordGO && wordGO->activeInScene())
    if (auto* s = wordGO->get<SoundSource>()) s->play();
}

int WordTypingGame::anyWordIndex() { return random().range(0, static_cast<int>(WordsContainer.size())); }

void WordTypingGame::WordGenerationFun() {
  if (WordIndex < 0 || static_cast<size_t>(WordIndex) >= WordsContainer.size()) throw MissingReference("word index");
  wordGO = &need(WordsContainer[static_cast<size_t>(WordIndex)], "word");
  tilesFrom(*wordGO);
  WordSetup setup = wordSetup();
  if (setup.startColor)
    for (GameObject* t : letterToType) need(need(t, "tile").get<Sprite>(), "tile sprite").color = *setup.startColor;
  switch (setup.cursor) {
    case WordSetup::Cursor::Fixed:
      need(borderBox, "borderBox").setPosition(setup.cursorStart);
      break;
    case WordSetup::Cursor::FirstTile:
    case WordSetup::Cursor::FirstTileXY:
      // A word without tiles leaves the cursor box where it stood.
      if (!letterToType.empty()) {
        Vec3 p = need(letterToType.front(), "tile").position();
        if (setup.cursor == WordSetup::Cursor::FirstTileXY) p.z = 0;
        // underCursor compares x for equality, so the box takes the tile's own x and the first
        // letter can match at once.
        need(borderBox, "borderBox").setPosition(p);
      }
      break;
    case WordSetup::Cursor::None:
      break;
  }
  // A four-tile word starts at 4; in the picture games letterTyped takes one off per match and
  // reports the word finished at 0.
  letterIndex = static_cast<int>(letterToType.size());
}

}  // namespace playroom
