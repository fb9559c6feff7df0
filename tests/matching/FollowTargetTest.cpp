// SPDX-License-Identifier: GPL-3.0-or-later
// The follow-target mover: each easing step against values worked out by hand, and the
// per-frame step on a tiny scene (axes, the arrival test, switching off and stopping).
#include <gtest/gtest.h>

#include <string>

#include "matching/FollowTarget.h"
#include "platform/engine/Engine.h"
#include "platform/core/GameObject.h"
#include "support/TinyScene.h"

namespace playroom::testing {
namespace {

struct StepCase {
  const char* name;
  FollowMethod method;
  float current, target, speed, dt, smoothDt, velocity;
  float expected, expectedVelocity;
};

void PrintTo(const StepCase& c, std::ostream* os) { *os << c.name; }

class FollowStep : public ::testing::TestWithParam<StepCase> {};

TEST_P(FollowStep, GivesTheHandWorkedValue) {
  const StepCase& c = GetParam();
  float v = c.velocity;
  EXPECT_NEAR(FollowTarget::Step(c.method, c.current, c.target, c.speed, c.dt, c.smoothDt, v), c.expected, 1e-4f);
  EXPECT_NEAR(v, c.expectedVelocity, 1e-4f);
}

// SMOOTH_DAMP with smoothing time 1 and a frame of 0.5 s: w = 2, x = 1,
// e = 1 / (1 + 1 + 0.48 + 0.235) = 1 / 2.715.
constexpr float kE = 1 / 2.715f;

INSTANTIATE_TEST_SUITE_P(
    Methods, FollowStep,
    ::testing::Values(
        // LERP closes speed x frame time of the gap (the smoothed time plays no part).
        StepCase{"LerpHalfway", FollowMethod::LERP, 0, 10, 2, 0.25f, 0.1f, 0, 5, 0},
        StepCase{"LerpDownwards", FollowMethod::LERP, 4, -4, 3, 0.25f, 0.5f, 0, -2, 0},
        // speed 10 and a 0.1 s frame: all the way in one frame, never past it.
        StepCase{"LerpClampedToOne", FollowMethod::LERP, 0, 10, 10, 0.2f, 0.1f, 0, 10, 0},
        // SMOOTH_STEP: k = speed x smoothed time; k = 0.25 gives h = 3/16 - 2/64 = 0.15625.
        StepCase{"SmoothStepQuarter", FollowMethod::SMOOTH_STEP, 0, 64, 1, 0.9f, 0.25f, 0, 10, 0},
        StepCase{"SmoothStepHalf", FollowMethod::SMOOTH_STEP, 2, 10, 2, 0.01f, 0.25f, 0, 6, 0},
        StepCase{"SmoothStepClamped", FollowMethod::SMOOTH_STEP, 2, 10, 10, 0.01f, 0.5f, 0, 10, 0},
        // MOVE_TOWARD: steps of speed x smoothed time, landing exactly on the target.
        StepCase{"MoveTowardUp", FollowMethod::MOVE_TOWARD, 0, 10, 4, 0.1f, 0.5f, 0, 2, 0},
        StepCase{"MoveTowardDown", FollowMethod::MOVE_TOWARD, 0, -10, 4, 0.1f, 0.5f, 0, -2, 0},
        StepCase{"MoveTowardLandsWithinAStep", FollowMethod::MOVE_TOWARD, 9, 10, 4, 0.1f, 0.5f, 0, 10, 0},
        StepCase{"MoveTowardLandsAtExactlyAStep", FollowMethod::MOVE_TOWARD, 8, 10, 4, 0.1f, 0.5f, 0, 10, 0},
        // SMOOTH_DAMP from rest: d = -10, u = -10, v' = 20e, r = 10 - 20e.
        StepCase{"SmoothDampFromRest", FollowMethod::SMOOTH_DAMP, 0, 10, 1, 0.5f, 0.01f, 0, 10 - 20 * kE, 20 * kE},
        // Too fast near the target: the step would pass it, so it lands and stops.
        StepCase{"SmoothDampOvershootGuard", FollowMethod::SMOOTH_DAMP, 9.9f, 10, 1, 0.5f, 0.01f, 50, 10, 0},
        // Already there with some speed left: d = 0, u = 3, v' = (6 - 6)e, r = 3e.
        StepCase{"SmoothDampCarriesItsVelocity", FollowMethod::SMOOTH_DAMP, 0, 0, 1, 0.5f, 0.01f, 6, 3 * kE, 0},
        StepCase{"UnknownMethodGivesZero", static_cast<FollowMethod>(7), 3, 10, 1, 0.5f, 0.5f, 2, 0, 2}),
    [](const auto& info) { return std::string(info.param.name); });

// A mover and its target in a tiny scene; `mover` holds the FollowTarget's settings.
std::string moverScene(const std::string& moverAt, const std::string& targetAt, const std::string& mover) {
  return R"({"objects": [{"name": "Target", "pos": )" + targetAt + R"(},
    {"name": "Mover", "pos": )" + moverAt + R"(, "scripts": {"FollowTarget": {"target": "Target")" +
         (mover.empty() ? "" : ", " + mover) + "}}}]}";
}

FollowTarget& moverOf(TinyScene& t) { return *t.object("Mover").get<FollowTarget>(); }

TEST(FollowTargetFrame, ArrivesAtExactlyTheArrivalDistanceInThreeDimensions) {
  // Distance from (0, 0, 0) to (1.5, 2, 0) is 2.5, exactly representable.
  for (auto [offset, reached] : {std::pair{2.5f, true}, std::pair{2.4999f, false}}) {
    TinyScene t({moverScene("[0, 0, 0]", "[1.5, 2, 0]", "\"tragetDistanceOffset\": " + std::to_string(offset))});
    t.frames(2);
    EXPECT_EQ(moverOf(t).reachedTarget, reached) << offset;
    EXPECT_EQ(t.object("Mover").position(), (Vec3{0, 0, 0}));  // no axis followed: never moves
  }
}

TEST(FollowTargetFrame, AnUnfollowedAxisStillCountsForArrival) {
  TinyScene t({moverScene("[3, 4, 0]", "[0, 0, 1]", R"("followX": true, "followY": true, "followMethod": 3, "speed": 100)")});
  t.frames(10);
  EXPECT_EQ(t.object("Mover").position(), (Vec3{0, 0, 0}));
  EXPECT_FALSE(moverOf(t).reachedTarget);
}

TEST(FollowTargetFrame, SmoothDampSharesOneVelocityAcrossTheAxes) {
  // Smoothing time 1, one frame of 0.5 s: x from rest leaves v = 20e, and y, already on
  // its target, starts from that velocity: u = 10e, r = 10e^2 (a sideways step).
  TinyScene t({moverScene("[0, 0, 0]", "[10, 0, 0]", R"("followX": true, "followY": true, "followMethod": 1, "speed": 1)")});
  t.frames(1, 0.5);
  Vec3 p = t.object("Mover").position();
  EXPECT_NEAR(p.x, 10 - 20 * kE, 1e-4f);
  EXPECT_NEAR(p.y, 10 * kE * kE, 1e-4f);
}

TEST(FollowTargetFrame, SwitchedOffItFreezesAndResumesFromWhereItStood) {
  TinyScene t({moverScene("[0, 0, 0]", "[10, 0, 0]", R"("followX": true, "followMethod": 3, "speed": 60)")});
  t.frames(1);  // one step of 60 x 1/60 = 1
  EXPECT_NEAR(t.object("Mover").position().x, 1, 1e-5f);
  moverOf(t).isRunning = false;
  t.frames(5);
  EXPECT_NEAR(t.object("Mover").position().x, 1, 1e-5f);
  moverOf(t).isRunning = true;
  t.frames(1);
  EXPECT_NEAR(t.object("Mover").position().x, 2, 1e-5f);
}

TEST(FollowTargetFrame, StopAfterReachingIsForGoodEvenWhenSwitchedOffAndOn) {
  TinyScene t({moverScene("[0, 0, 0]", "[1, 0, 0]",
                          R"("followX": true, "followMethod": 3, "speed": 120, "stopFollowAfterReachTarget": true)")});
  t.frames(1);  // one step of 2 covers the gap of 1
  ASSERT_TRUE(moverOf(t).reachedTarget);
  t.object("Target").setPosition({5, 0, 0});
  moverOf(t).isRunning = false;
  t.frames(1);
  moverOf(t).isRunning = true;
  t.frames(5);
  EXPECT_EQ(t.object("Mover").position().x, 1);
}

TEST(FollowTargetFrame, WithoutStopItTracksAMovingTarget) {
  TinyScene t({moverScene("[0, 0, 0]", "[1, 0, 0]", R"("followX": true, "followMethod": 3, "speed": 120)")});
  t.frames(1);
  t.object("Target").setPosition({5, 0, 0});
  t.frames(5);
  EXPECT_EQ(t.object("Mover").position().x, 5);
}

TEST(FollowTargetFrame, WithoutATargetNothingMoves) {
  TinyScene t({R"({"objects": [{"name": "Mover", "pos": [2, 3, 0], "scripts": {"FollowTarget": {"followX": true, "followY": true}}}]})"});
  t.frames(3);
  EXPECT_EQ(t.object("Mover").position(), (Vec3{2, 3, 0}));
  EXPECT_FALSE(moverOf(t).reachedTarget);
}

}  // namespace
}  // namespace playroom::testing
