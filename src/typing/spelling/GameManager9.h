// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Spelling: the child sees a picture and types its word, whose letters stay invisible
// until typed; the words come at random, and the game ends after nine finished words.
#include "typing/PictureWordGame.h"

namespace playroom {

class GameManager9 : public SingletonScript<GameManager9, PictureWordGame> {
 public:
  PLAYROOM_SCRIPT(GameManager9);
  // The x step between a word's tiles, which the cursor moves by a letter (scene data:
  // exact in binary, so that tiles and cursor meet exactly).
  float letterStep = 1.0f;
  static constexpr int kSetUpsAtEnd = 10;  // the tenth set-up, after nine finished words

  GameObject* allSpellings = nullptr;  // its children are the pictures; hidden at the end
  GameObject* gameOverPanel = nullptr;

  void fields(FieldVisitor& f) override;
  void start() override;
  void update() override { RealKeyboard(); }

  // 1.3 s, a word drawn from the whole list; then the end test.
  Routine WaitForPlaySound();

 protected:
  Variant variant() const override { return Variant::FirstMatch; }
  WordSetup wordSetup() const override { return {WordSetup::Cursor::FirstTileXY, {}, Color::transparentBlack()}; }
  bool countsWords() const override { return true; }
  bool hintSaysWord() const override { return true; }
  void onMatch(GameObject& tile) override {
    if (letterTyped(tile, letterStep)) startRoutine(WaitForPlaySound());
  }
};

}  // namespace playroom
