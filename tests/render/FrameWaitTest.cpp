// SPDX-License-Identifier: GPL-3.0-or-later
// The pause between frames ends early for a tap or a key, and only for those.
#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>

#include "platform/window/FrameWait.h"

namespace playroom {
namespace {

// Puts single SDL events on the real event queue and checks how the pause between frames reacts to
// them. One test asks for a verdict on each event type in turn; the other times the pause itself,
// first with motion queued and then with a release added. The queue belongs to the whole process,
// so the table test empties it after each case and TearDown empties it after each test.
class FrameWaitTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError(); }
  void TearDown() override {
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
  }
  static void queue(Uint32 type) {
    SDL_Event e{};
    e.type = type;
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
  }
};

TEST_F(FrameWaitTest, APressAKeyOrTextEndsThePauseAndMotionDoesNot) {
  struct Case {
    const char* what;
    Uint32 type;
    bool urgent;
  };
  const Case cases[] = {{"a press", SDL_MOUSEBUTTONDOWN, true}, {"a release", SDL_MOUSEBUTTONUP, true},
                        {"a key", SDL_KEYDOWN, true},           {"text", SDL_TEXTINPUT, true},
                        {"a touch", SDL_FINGERDOWN, true},      {"a quit", SDL_QUIT, true},
                        {"pointer motion", SDL_MOUSEMOTION, false}, {"finger motion", SDL_FINGERMOTION, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    queue(c.type);
    EXPECT_EQ(urgentInputQueued(), c.urgent);
    // With a null buffer SDL_PEEKEVENT only counts what is queued, so 1 means the check neither
    // took the event nor added another.
    EXPECT_EQ(SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT), 1) << "the event stays queued";
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  }
}

TEST_F(FrameWaitTest, WaitsForTheFrameUnlessATapIsQueued) {
  using Clock = std::chrono::steady_clock;
  queue(SDL_MOUSEMOTION);
  auto next = Clock::now() + std::chrono::milliseconds(30);
  waitForFrame(next);
  // Only the lower bound is checked, since a busy machine may overshoot the 30 ms.
  EXPECT_GE(Clock::now(), next) << "motion alone ended the pause";
  queue(SDL_MOUSEBUTTONUP);
  // Far away: a pause that did not end would stop the test for a minute.
  next = Clock::now() + std::chrono::minutes(1);
  waitForFrame(next);
  EXPECT_LT(Clock::now(), next);
}

}  // namespace
}  // namespace playroom
