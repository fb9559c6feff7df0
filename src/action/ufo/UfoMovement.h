#pragma once
// On every UFO: drifts left at `speed`; the first UFO to reach x = -12 ends the game.
#include "platform/Behaviour.h"

namespace playroom {

class UfoMovement : public Script<UfoMovement> {
 public:
  PLAYROOM_SCRIPT(UfoMovement);
  static constexpr float kLimitX = -12.0f;

  float speed = 1.5f;     // world units per second
  bool gameOver = false;  // this UFO has ended the game

  void fields(FieldVisitor& f) override;
  void update() override;

 private:
  void endGame();
};

}  // namespace playroom
