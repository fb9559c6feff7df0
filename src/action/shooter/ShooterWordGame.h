// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The typing side that both shooters share: words typed on the first-match letter
// keyboard, a shot sound for each correct letter, and the flag `isDone` that a finished
// word raises for the game's spawner to consume in its next frame. A new word comes up
// half a second after each finished one, drawn at random.
#include "platform/parts/SoundSource.h"
#include "typing/WordTypingGame.h"

namespace playroom {

class ShooterWordGame : public WordTypingGame {
 public:
  // The x step between a word's tiles, which the cursor moves by a letter (scene data:
  // exact in binary, so that tiles and cursor meet exactly).
  float letterStep = 1.0f;

  bool isDone = false;  // a finished word waits for a target; a flag, not a count
  SoundSource* shotSound = nullptr;

  Routine WaitForPlaySound();

 protected:
  void shooterFields(FieldVisitor& f);
  // The start step: keys, words, first word, home.
  void startShooter();
  // Runs on each correct letter, after the shot sound and before the tile lights.
  virtual void onShot() {}

  Variant variant() const override { return Variant::FirstMatch; }
  WordSetup wordSetup() const override { return {WordSetup::Cursor::FirstTile, {}, Color::opaqueBlack()}; }
  void onMatch(GameObject& tile) final;
};

}  // namespace playroom
