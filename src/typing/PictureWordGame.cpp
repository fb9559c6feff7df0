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
  return letterIndex <= 0;
}

void PictureWordGame::playCurrentWordSound() {
  if (WordIndex < 0 || static_cast<size_t>(WordIndex) >= WordsContainer.size()) throw MissingReference("word index");
  need(need(WordsContainer[static_cast<size_t>(WordIndex)], "word").get<SoundSource>(), "word sound").play();
}

void PictureWordGame::endGame(std::initializer_list<GameObject*> hide, GameObject* panel) {
  for (GameObject* o : hide) need(o, "container").setActive(false);
  need(panel, "gameOverPanel").setActive(true);
  requestInterstitialAd();
}

}  // namespace playroom
