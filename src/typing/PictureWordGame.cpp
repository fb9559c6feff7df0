// SPDX-License-Identifier: GPL-3.0-or-later
#include "typing/PictureWordGame.h"

#include "platform/core/GameObject.h"
#include "platform/core/MissingReference.h"
#include "platform/parts/SoundSource.h"

namespace playroom {

void PictureWordGame::pictureFields(FieldVisitor& f) {
  f("photosContainer", photosContainer);
  if (countsWords()) f("wordInt", wordInt);
}

void PictureWordGame::WordGenerationFun() {
  if (countsWords()) ++wordInt;
  WordTypingGame::WordGenerationFun();
  showCursorWithWord();
}

void PictureWordGame::showCursorWithWord() {
  if (!borderBox || wordSetup().cursor == WordSetup::Cursor::None) return;  // no cursor, or one the game leaves be
  // The word and picture containers list their children as words and pictures, so the
  // ring cannot sit among them in the scene; it follows them here instead. Past the last
  // letter it would stand beyond the word (half off-screen after a long one).
  bool pictureShown = WordIndex >= 0 && static_cast<size_t>(WordIndex) < photosContainer.size() &&
                      need(photosContainer[static_cast<size_t>(WordIndex)], "picture").activeInScene();
  borderBox->setActive(letterIndex > 0 && wordGO && wordGO->activeInScene() && pictureShown);
}

void PictureWordGame::RestartButtonFun() { loadScene(activeSceneNumber()); }

void PictureWordGame::readPicturesShowingCurrent(GameObject* container) {
  GameObject& all = need(container, "picture container");
  photosContainer.assign(all.children().begin(), all.children().end());
  for (GameObject* p : photosContainer) need(p, "picture").setActive(false);
  showAt(photosContainer, true);
}

void PictureWordGame::showCurrent(bool shown) {
  showAt(WordsContainer, shown);
  showAt(photosContainer, shown);
}

bool PictureWordGame::letterTyped(GameObject& tile, float cursorStep) {
  --letterIndex;
  matchFeedback(tile);
  moveCursor(cursorStep);
  showCursorWithWord();
  return letterIndex <= 0;
}

void PictureWordGame::playCurrentWordSound() {
  if (WordIndex < 0 || static_cast<size_t>(WordIndex) >= WordsContainer.size()) throw MissingReference("word index");
  need(need(WordsContainer[static_cast<size_t>(WordIndex)], "word").get<SoundSource>(), "word sound").play();
}

void PictureWordGame::endGame(std::initializer_list<GameObject*> hide, GameObject* panel) {
  for (GameObject* o : hide) need(o, "container").setActive(false);
  showCursorWithWord();
  need(panel, "gameOverPanel").setActive(true);
  recordFinish();
  requestInterstitialAd();
}

}  // namespace playroom
