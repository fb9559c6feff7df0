// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The scramble manager: a word's letters are shown scrambled on its picture and typed
// in their right order, invisible until typed; the clock (Timer) runs from the start
// control on, each finished word fills it again, and only its time-out ends the game.
#include "typing/PictureWordGame.h"

namespace playroom {

class GameManager8 : public SingletonScript<GameManager8, PictureWordGame> {
 public:
  PLAYROOM_SCRIPT(GameManager8);
  // The x step between a word's tiles, which the cursor moves by a letter (scene data:
  // exact in binary, so that tiles and cursor meet exactly).
  float letterStep = 1.0f;

  GameObject* allScrambles = nullptr;   // its children are the scramble pictures; hidden at the time-out
  GameObject* startPanel = nullptr;     // covers the game until the start control
  GameObject* gameoverPanel = nullptr;  // shown by the clock at the time-out
  bool startTheGame = false;            // the clock runs only while it is raised

  void fields(FieldVisitor& f) override;
  void start() override;
  void update() override { RealKeyboard(); }  // letters count before the start too

  // 0.3 s, the clock full again, 1.0 s, a word drawn from the whole list.
  Routine WaitForPlaySound();
  void StartGame();    // bound by scene data to the start control
  void RestartGame();  // bound by scene data: scene 8, no ad

 protected:
  Variant variant() const override { return Variant::FirstMatch; }
  WordSetup wordSetup() const override { return {WordSetup::Cursor::FirstTileXY, {}, Color::transparentBlack()}; }
  void onMatch(GameObject& tile) override {
    if (!letterTyped(tile, letterStep)) return;
    ++wordsDone_;
    startRoutine(WaitForPlaySound());
  }

 public:
  // Words finished in this play, kept as the game's result (not a field of the game).
  int wordsDone() const { return wordsDone_; }

 private:
  int wordsDone_ = 0;
};

}  // namespace playroom
