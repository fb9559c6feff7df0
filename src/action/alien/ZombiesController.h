#pragma once
// On every alien: walks left at `speed`; the first alien to reach x = -10 (the child
// with the zapper) ends the game.
#include "platform/Behaviour.h"

namespace playroom {

class ZombiesController : public Script<ZombiesController> {
 public:
  PLAYROOM_SCRIPT(ZombiesController);
  static constexpr float kLimitX = -10.0f;

  float speed = 1.0f;     // world units per second
  bool gameOver = false;  // this alien has ended the game

  void fields(FieldVisitor& f) override;
  void update() override;

 private:
  void endGame();
};

}  // namespace playroom
