// SPDX-License-Identifier: GPL-3.0-or-later
// Frame times from real time: stalls are capped, a pause is not played back.
#include <gtest/gtest.h>

#include "platform/base/FrameClock.h"

namespace playroom::testing {
namespace {

using namespace std::chrono_literals;

TEST(FrameClock, CapsAStallAndForgetsAPause) {
  auto t = FrameClock::Clock::time_point{} + 1h;
  FrameClock clock(t);
  EXPECT_DOUBLE_EQ(clock.tick(t + 16ms), 0.016);
  EXPECT_DOUBLE_EQ(clock.tick(t + 16ms + 3s), FrameClock::kMaxFrame);  // a stall: one capped frame
  clock.resume(t + 10min);  // back from minutes minimized
  EXPECT_DOUBLE_EQ(clock.tick(t + 10min + 16ms), 0.016);
}

}  // namespace
}  // namespace playroom::testing
