// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Real time between frames of a window, as frame times: a stall (a dragged window, a
// slow disk) counts as at most kMaxFrame, and after a pause (a minimized window) play
// goes on where it stopped instead of jumping ahead by the time away.
#include <algorithm>
#include <chrono>

namespace playroom {

class FrameClock {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr double kMaxFrame = 0.1;

  explicit FrameClock(Clock::time_point now = Clock::now()) : last_(now) {}
  // Seconds of game time for the frame that starts now.
  double tick(Clock::time_point now = Clock::now()) {
    double dt = std::chrono::duration<double>(now - last_).count();
    last_ = now;
    return std::clamp(dt, 0.0, kMaxFrame);
  }
  // Forget the time since the last tick (called when play resumes after a pause).
  void resume(Clock::time_point now = Clock::now()) { last_ = now; }

 private:
  Clock::time_point last_;
};

}  // namespace playroom
