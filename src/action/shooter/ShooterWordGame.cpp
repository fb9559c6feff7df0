#include "action/shooter/ShooterWordGame.h"

#include "platform/core/GameObject.h"
#include "platform/core/MissingReference.h"
#include "platform/services/Random.h"
#include "platform/parts/Sprite.h"

namespace playroom {

void ShooterWordGame::shooterFields(FieldVisitor& f) {
  keyboardFields(f, true);
  wordFields(f);
  f("isDone", isDone);
  f("shotSound", shotSound);
}

void ShooterWordGame::startShooter() {
  IntLettersPressed();
  readWords();
  for (GameObject* w : WordsContainer) need(w, "word").setActive(false);
  if (WordIndex >= 0 && static_cast<size_t>(WordIndex) < WordsContainer.size()) currentWord().setActive(true);
  WordGenerationFun();
  wireHomeButton();
}

void ShooterWordGame::onMatch(GameObject& tile) {
  --letterIndex;
  need(shotSound, "shotSound").play();  // instead of the tile's own sound
  onShot();
  need(tile.get<Sprite>(), "tile sprite").color = Color::opaqueWhite();
  moveCursor(kCursorStep);
  // Until the routine sets up the next word the cursor box stands past the last tile,
  // so no letter matches.
  if (letterIndex <= 0) startRoutine(WaitForPlaySound());
}

GameObject& ShooterWordGame::currentWord() const {
  if (WordIndex < 0 || static_cast<size_t>(WordIndex) >= WordsContainer.size()) throw MissingReference("word index");
  return need(WordsContainer[static_cast<size_t>(WordIndex)], "word");
}

int ShooterWordGame::drawWordIndex() {
  // Every word, the last one included, can come next (the same word too).
  return random().range(0, static_cast<int>(WordsContainer.size()));
}

Routine ShooterWordGame::WaitForPlaySound() {
  co_await WaitSeconds{0.5};
  currentWord().setActive(false);
  isDone = true;
  WordIndex = drawWordIndex();
  currentWord().setActive(true);
  WordGenerationFun();
}

}  // namespace playroom
