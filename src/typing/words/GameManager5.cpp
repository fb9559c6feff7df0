// SPDX-License-Identifier: GPL-3.0-or-later
#include "typing/words/GameManager5.h"

#include "platform/core/GameObject.h"
#include "platform/core/MissingReference.h"
#include "platform/services/Random.h"
#include "platform/parts/Sprite.h"

namespace playroom {

// Hides one random letter of each word and waits for it to be typed. lettersToGuess links the
// steps: set-up raises it, a match lowers it, and at zero the word is spoken and the next one set
// up.
void GameManager5::fields(FieldVisitor& f) {
  SpokenWordGame::fields(f);
  f("lettersToGuess", lettersToGuess);
}

void GameManager5::WordGenerationFun() {
  SpokenWordGame::WordGenerationFun();
  // Drawn after the base set-up, which has put the new word's tiles in letterToType.
  int hidden = random().range(0, static_cast<int>(letterToType.size()));
  need(need(letterToType.at(static_cast<size_t>(hidden)), "tile").get<Sprite>(), "tile sprite").color = Color::transparentWhite();
  lettersToGuess += 1;
}

void GameManager5::onMatch(GameObject& tile) {
  --lettersToGuess;
  matchFeedback(tile);
  if (lettersToGuess <= 0) startRoutine(WaitForPlaySound());
}

}  // namespace playroom
