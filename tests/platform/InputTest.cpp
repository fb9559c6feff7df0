// SPDX-License-Identifier: GPL-3.0-or-later
// Input turned into per-frame state, and the checks on asset paths of scene data.
#include <gtest/gtest.h>

#include "platform/services/Assets.h"
#include "platform/services/Input.h"

namespace playroom::testing {
namespace {

TEST(Input, APressAndAReleaseInOneFrameCountAsAPressThenARelease) {
  Input in;
  in.queuePointer({PointerEvent::Down, {10, 20}});
  in.queuePointer({PointerEvent::Up, {10, 20}});
  in.beginFrame();
  EXPECT_TRUE(in.pointerPressed());
  EXPECT_FALSE(in.pointerReleased());
  EXPECT_TRUE(in.pointerHeld());
  in.beginFrame();
  EXPECT_FALSE(in.pointerPressed());
  EXPECT_TRUE(in.pointerReleased());
  EXPECT_FALSE(in.pointerHeld());
  in.beginFrame();
  EXPECT_FALSE(in.pointerReleased());
}

// A quick tap of escape on the menu, down and up between two frames, must still quit.
TEST(Input, AKeyTappedBetweenTwoFramesIsHeldForTheNextFrame) {
  Input in;
  in.setKeyHeld("escape", true);
  in.setKeyHeld("escape", false);
  in.beginFrame();
  EXPECT_TRUE(in.keyHeld("escape"));
  in.beginFrame();
  EXPECT_FALSE(in.keyHeld("escape"));
  // Held across frames as before: down in one, up in a later one.
  in.setKeyHeld("space", true);
  in.beginFrame();
  in.beginFrame();
  EXPECT_TRUE(in.keyHeld("space"));
  in.setKeyHeld("space", false);
  in.beginFrame();
  EXPECT_FALSE(in.keyHeld("space"));
}

TEST(Input, TypedTextLastsOneFrame) {
  Input in;
  in.queueText("ab");
  in.queueText("c");
  in.beginFrame();
  EXPECT_EQ(in.typedText(), "abc");
  in.beginFrame();
  EXPECT_EQ(in.typedText(), "");
}

TEST(Input, LosingFocusReleasesEverything) {
  Input in;
  in.setKeyHeld("escape", true);
  in.queuePointer({PointerEvent::Down, {1, 1}});
  in.beginFrame();
  in.releaseEverything();
  in.beginFrame();
  EXPECT_FALSE(in.keyHeld("escape"));
  EXPECT_FALSE(in.pointerHeld());
  EXPECT_TRUE(in.pointerReleased());
}

TEST(Input, TouchesKeepTheirFingerAndEndedOnesLeave) {
  Input in;
  in.queueTouch({3, Touch::Began, {1, 1}});
  in.beginFrame();
  ASSERT_EQ(in.touches().size(), 1u);
  in.queueTouch({3, Touch::Ended, {2, 2}});
  in.beginFrame();
  EXPECT_EQ(in.touches()[0].phase, Touch::Ended);
  in.beginFrame();
  EXPECT_TRUE(in.touches().empty());
}

struct PathCase {
  const char* path;
  bool safe;
};
// Names the case in test listings.
void PrintTo(const PathCase& c, std::ostream* os) { *os << c.path; }


class AssetPaths : public ::testing::TestWithParam<PathCase> {};

TEST_P(AssetPaths, StayInsideTheDataFolder) {
  EXPECT_EQ(Assets::unsafeReason(GetParam().path).empty(), GetParam().safe) << GetParam().path;
}

INSTANTIATE_TEST_SUITE_P(Cases, AssetPaths,
                         ::testing::Values(PathCase{"letters/a.wav", true}, PathCase{"art/x..y.png", true},
                                           PathCase{"", false}, PathCase{"/etc/passwd", false},
                                           PathCase{"../secret", false}, PathCase{"a/../../b", false},
                                           PathCase{"a\\b", false}, PathCase{"c:/x", false}));

}  // namespace
}  // namespace playroom::testing
