#include "typing/PictureWordGame.h"

#include "platform/core/GameObject.h"
#include "platform/core/MissingReference.h"
#include "platform/services/Random.h"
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

void PictureWordGame::showAt(std::vector<GameObject*>& list, bool shown) {
  if (WordIndex >= 0 && static_cast<size_t>(WordIndex) < list.size())
    need(list[static_cast<size_t>(WordIndex)], "word or picture").setActive(shown);
}

void PictureWordGame::readWordsShowingCurrent() {
  readWords();
  for (GameObject* w : WordsContainer) need(w, "word").setActive(false);
  showAt(WordsContainer, true);
}

void PictureWordGame::readPicturesShowingCurrent(GameObject* container) {
  GameObject& all = need(container, "picture container");
  photosContainer.assign(all.children().begin(), all.children().end());
  for (GameObject* p : photosContainer) need(p, "picture").setActive(false);
  showAt(photosContainer, true);
}

void PictureWordGame::moveToWord(int next) {
  showAt(WordsContainer, false);
  showAt(photosContainer, false);
  WordIndex = next;
  showAt(WordsContainer, true);
  showAt(photosContainer, true);
  WordGenerationFun();
}

bool PictureWordGame::letterTyped(GameObject& tile, float cursorStep) {
  --letterIndex;
  matchFeedback(tile);
  moveCursor(cursorStep);
  return letterIndex <= 0;
}

int PictureWordGame::anyWordIndex() { return random().range(0, static_cast<int>(WordsContainer.size())); }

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
