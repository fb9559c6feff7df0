// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The race manager: words typed on the first-match letter keyboard, each correct letter
// buying the player's car drive time; the start of the race and its end, which a car
// touching the flag announces through `isGameOver`.
//
// Hooks: the runtime sets the cars' `instance` when their objects are created, so the
// first frame (and StartGame) finds them whatever order the scene starts its objects
// in, and although start hides both cars. update runs the typed path first, then the
// drive, then the end of the race.
#include "platform/parts/TextLabel.h"
#include "typing/WordTypingGame.h"

namespace playroom {

class GameManager10 : public SingletonScript<GameManager10, WordTypingGame> {
 public:
  PLAYROOM_SCRIPT(GameManager10);
  // The x step between a word's tiles, which the cursor moves by a letter (scene data:
  // exact in binary, so that tiles and cursor meet exactly).
  float letterStep = 1.0f;
  static constexpr float kDrivePerLetter = 0.2f;  // seconds of drive a correct letter buys

  GameObject* startPanel = nullptr;
  GameObject* carRed = nullptr;
  GameObject* carGreen = nullptr;
  bool isGameOver = false;  // raised by a car at the flag; the next frame ends the race
  TextLabel* winloseText = nullptr;
  GameObject* gameOverPanel = nullptr;
  // Shown with the game-over panel for a win or for a loss (a trophy and a cheer, or a
  // kind "try again"), the other hidden; either may be left out.
  GameObject* winShown = nullptr;
  GameObject* loseShown = nullptr;
  bool playerWon = false;  // who reached the flag last: what the panel shows (run-time)
  bool isButtonPressed = false;  // drive time runs down while raised
  float timeToType = 2.0f;       // drive time left, seconds

  void fields(FieldVisitor& f) override;
  void start() override;
  void update() override;

  Routine WaitForPlaySound();
  void StartGame();    // bound by scene data to the start control
  void RestartGame();  // bound by scene data: this game's own scene, no ad

 protected:
  Variant variant() const override { return Variant::FirstMatch; }
  WordSetup wordSetup() const override { return {WordSetup::Cursor::FirstTile, {}, Color::opaqueBlack()}; }
  void onMatch(GameObject& tile) override;
  // Home loads the menu and asks for no interstitial in this game.
  bool homeRequestsInterstitial() const override { return false; }

 private:
  void drivePlayerCar();
  void endRaceIfOver();
};

}  // namespace playroom
