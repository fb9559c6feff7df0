// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// On every target of a shooter: moves left along its own x axis at `speed`; the first
// target to reach the limit ends the game: every target of its kind leaves play, the
// spawner stops, what the spawner lists to leave at the end leaves too, the game-over
// panel shows and one interstitial is requested.
#include "action/shooter/TargetSpawner.h"
#include "platform/core/Behaviour.h"

namespace playroom {

class TargetMover : public Behaviour {
 public:
  float speed = 1.0f;     // world units per second
  bool gameOver = false;  // this target has ended the game

  void update() override;

 protected:
  void moverFields(FieldVisitor& f);
  virtual float limitX() const = 0;
  virtual const char* targetTag() const = 0;
  virtual TargetSpawner& spawner() const = 0;
  // What else the game hides at its end, before the panel shows.
  virtual void onGameOver() {}
  // The game's result as kept with its progress, where it has one.
  virtual std::optional<int> result() const { return std::nullopt; }

 private:
  void endGame();
};

}  // namespace playroom
