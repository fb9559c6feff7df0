// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Game time of a run. It advances by the frame time at the start of every frame and
// stands still while the game is paused (an interstitial ad covers it).
#include <cstdint>

namespace playroom {

class Time {
 public:
  void advance(double dt) {
    delta_ = dt;
    now_ += dt;
    ++frame_;
    // Running average over roughly the last ten frames.
    smooth_ = frame_ == 1 ? dt : smooth_ + (dt - smooth_) * 0.1;
  }
  double now() const { return now_; }
  float delta() const { return static_cast<float>(delta_); }
  float smoothDelta() const { return static_cast<float>(smooth_); }
  uint64_t frame() const { return frame_; }

 private:
  double now_ = 0, delta_ = 0, smooth_ = 0;
  uint64_t frame_ = 0;
};

}  // namespace playroom
