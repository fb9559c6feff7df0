// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The alphabet walk: the row "A" to "Z" slides one letter to the left under a fixed
// cursor box for each correct letter; after "Z" the game celebrates and shows its
// game-over panel. Only a matched Z ends the game, on the tap and the typed path alike.
#include "platform/parts/ParticleEffect.h"
#include "typing/LetterKeyboardGame.h"

namespace playroom {

class GameManager : public Script<GameManager, LetterKeyboardGame> {
 public:
  PLAYROOM_SCRIPT(GameManager);
  static constexpr float kRowStep = -3.0f;  // tiles stand 3.0 apart

  GameObject* alphabetGO = nullptr;
  GameObject* gameOverPanel = nullptr;
  ParticleEffect* winParticles = nullptr;

  void fields(FieldVisitor& f) override;
  void start() override;
  void update() override;

  void RestartButtonFun();  // bound by scene data
  Routine DelayTimeEnd();

 protected:
  Variant variant() const override { return Variant::CursorScan; }
  void onMatch(GameObject& tile) override;
};

}  // namespace playroom
