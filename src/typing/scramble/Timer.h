// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The scramble's count-down clock: from the start control on it counts down and shows
// minutes and seconds; less than half a second left ends the game, once.
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/parts/TextLabel.h"

namespace playroom {

class Timer : public SingletonScript<Timer> {
 public:
  PLAYROOM_SCRIPT(Timer);

  float totalTime = 30;     // seconds left
  TextLabel* timer = nullptr;
  float startingTime = 0;   // totalTime when the clock started; every finished word restores it
  bool gameOver = false;    // raised by the time-out; the clock then stays stopped

  void fields(FieldVisitor& f) override;
  void start() override;
  // Counts down while the game runs, then tests for the time-out (before the start too).
  void update() override;
  // The label reads minutes and seconds, "00:30"; seconds round half to even.
  void UpdateLevelTimer(float totalSeconds);
  static std::string clockText(float totalSeconds);
};

}  // namespace playroom
