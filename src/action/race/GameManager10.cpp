// SPDX-License-Identifier: GPL-3.0-or-later
#include "action/race/GameManager10.h"

#include "action/race/AICarController.h"
#include "action/race/PlayerCarController.h"
#include "platform/core/GameObject.h"
#include "platform/core/MissingReference.h"
#include "platform/parts/Sprite.h"

namespace playroom {

namespace {
constexpr int kScene = 10;
}

void GameManager10::fields(FieldVisitor& f) {
  keyboardFields(f, true);
  wordFields(f);
  f("startPanel", startPanel);
  f("carRed", carRed);
  f("carGreen", carGreen);
  f("isGameOver", isGameOver);
  f("winloseText", winloseText);
  f("gameOverPanel", gameOverPanel);
  f("winShown", winShown);
  f("loseShown", loseShown);
  f("isButtonPressed", isButtonPressed);
  f("timeToType", timeToType);
  f("letterStep", letterStep);
}

void GameManager10::start() {
  IntLettersPressed();
  // The cars wait, hidden and out of the physics world, for the start control.
  need(carRed, "carRed").setActive(false);
  need(carGreen, "carGreen").setActive(false);
  readWordsShowingCurrent();
  WordGenerationFun();
  wireHomeButton();
}

void GameManager10::update() {
  RealKeyboard();
  if (isButtonPressed) timeToType -= deltaTime();
  drivePlayerCar();
  endRaceIfOver();
}

void GameManager10::drivePlayerCar() {
  PlayerCarController& car = need(PlayerCarController::instance, "PlayerCarController");
  if (timeToType <= 0) {
    timeToType = 0;
    isButtonPressed = false;
    car.movement = 0;
  } else if (isButtonPressed) {
    // Once a frame: the motor's target speed grows for as long as drive time lasts.
    car.movement -= car.speed;
  } else {
    car.movement = 0;
  }
}

void GameManager10::endRaceIfOver() {
  if (!isGameOver) return;
  need(carRed, "carRed").setActive(false);
  need(carGreen, "carGreen").setActive(false);
  // Before the panel comes into play, so that only the outcome's own pieces play.
  if (winShown) winShown->setActive(playerWon);
  if (loseShown) loseShown->setActive(!playerWon);
  need(gameOverPanel, "gameOverPanel").setActive(true);
  isGameOver = false;
}

void GameManager10::onMatch(GameObject& tile) {
  --letterIndex;
  // No letter sound in this game: the car's drive is the feedback.
  need(tile.get<Sprite>(), "tile sprite").color = Color::opaqueWhite();
  moveCursor(letterStep);
  // Until the routine sets up the next word the cursor box stands past the last tile,
  // so no letter matches.
  if (letterIndex <= 0) startRoutine(WaitForPlaySound());
  isButtonPressed = true;
  timeToType += kDrivePerLetter;
}

Routine GameManager10::WaitForPlaySound() {
  co_await WaitSeconds{0.5};
  // Every word, the last one included, can come next (the same word too).
  moveToWord(anyWordIndex());
}

void GameManager10::StartGame() {
  need(startPanel, "startPanel").setActive(false);
  need(carRed, "carRed").setActive(true);
  need(carGreen, "carGreen").setActive(true);
  AICarController& opponent = need(AICarController::instance, "AICarController");
  opponent.movement = -opponent.speed;
}

void GameManager10::RestartGame() { loadScene(kScene); }

}  // namespace playroom
