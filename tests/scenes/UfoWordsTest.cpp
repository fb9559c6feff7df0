// SPDX-License-Identifier: GPL-3.0-or-later
// The UFO shooter (scene 6) played through the script interface.
#include <gtest/gtest.h>

#include <set>

#include "ShooterPlay.h"

namespace playroom::testing {
namespace {

const Shooter kUfo{"GameManager6", "UFO_Tag"};
const std::string kStart = "click StartPanel/StartButton\n";

bool active(const nlohmann::json& dump, const std::string& path) { return ScenePlay::object(dump, path)["inScene"]; }
size_t count(const nlohmann::json& dump, const std::string& type, const std::string& object) {
  size_t n = 0;
  for (const auto& e : ScenePlay::events(dump, type)) n += e.value("object", "") == object;
  return n;
}

TEST(UfoWords, EachLetterShootsAndLightsItsTile) {
  ScenePlay play(6);
  auto dump = play.play("type u\ntype q\ntype f");
  EXPECT_EQ(count(dump, "sound", "ShotSound"), 2u);  // the wrong letter is silent
  EXPECT_EQ(ScenePlay::object(dump, "Words/UFO/U")["color"], nlohmann::json({1, 1, 1, 1}));
  EXPECT_EQ(ScenePlay::object(dump, "Words/UFO/F")["color"], nlohmann::json({1, 1, 1, 1}));
  EXPECT_EQ(ScenePlay::object(dump, "Words/UFO/O")["color"], nlohmann::json({0, 0, 0, 1}));
  EXPECT_EQ(ScenePlay::object(dump, "CursorBox")["pos"], ScenePlay::object(dump, "Words/UFO/O")["pos"]);
  EXPECT_EQ(kUfo.driverState(dump)["letterIndex"], 1);
}

TEST(UfoWords, AWordWithNoUfoInPlayShootsTheFirstOneToComeIn) {
  ScenePlay play(6);
  kUfo.typeWord(play);
  auto waiting = play.play("wait 0.6");
  EXPECT_TRUE(kUfo.driverState(waiting)["isDone"]);
  EXPECT_TRUE(ScenePlay::gameEvents(waiting, "particles").empty());

  // The first UFO comes out when the game starts and is shot in that same frame.
  auto shot = play.play(kStart);
  EXPECT_TRUE(kUfo.targets(shot).empty());
  EXPECT_FALSE(kUfo.driverState(shot)["isDone"]);
  EXPECT_EQ(count(shot, "particles", "Blast"), 1u);
  EXPECT_EQ(count(shot, "sound", "Explosion"), 1u);

  // The next UFO, 2 to 4 seconds later, stays.
  auto later = play.play("wait 4.1");
  EXPECT_EQ(kUfo.targets(later).size(), 1u);
  EXPECT_EQ(count(later, "sound", "Explosion"), 1u);
}

TEST(UfoWords, TwoWordsWithNoUfoInPlayShootOnlyOne) {
  ScenePlay play(6);
  kUfo.typeWord(play);
  play.run("wait 0.6");
  kUfo.typeWord(play);
  play.run("wait 0.6");
  auto dump = play.play(kStart + "wait 4.1");
  EXPECT_EQ(count(dump, "sound", "Explosion"), 1u);
  EXPECT_EQ(kUfo.targets(dump).size(), 1u);
  EXPECT_FALSE(kUfo.driverState(dump)["isDone"]);
}

TEST(UfoWords, AWordInPlayShootsOneUfoHalfASecondAfterItsLastLetter) {
  ScenePlay play(6);
  play.run(kStart + "wait 4.1");  // two UFOs are out by now
  size_t before = kUfo.targets(play.play("frames 0")).size();
  ASSERT_GE(before, 2u);
  kUfo.typeWord(play);
  EXPECT_EQ(kUfo.targets(play.play("wait 0.45")).size(), before);
  auto dump = play.play("wait 0.1");
  EXPECT_EQ(kUfo.targets(dump).size(), before - 1);
  EXPECT_EQ(count(dump, "sound", "Explosion"), 1u);
}

TEST(UfoWords, LettersDuringTheWaitAfterAWordDoNothing) {
  ScenePlay play(6);
  kUfo.typeWord(play);  // UFO; the cursor box now stands past the O
  auto dump = play.play("type u\ntype f\ntype o\ntype p");
  EXPECT_EQ(count(dump, "sound", "ShotSound"), 3u);
}

TEST(UfoWords, AUfoAtTheLeftEdgeEndsTheGameOnce) {
  ScenePlay play(6);
  play.run(kStart + "wait 40");  // the fastest UFOs need about 42 s from x = 9.5
  float leftmostBefore = 0;
  auto end = kUfo.playUntilAd(play, 30, &leftmostBefore);
  EXPECT_GT(leftmostBefore, -12.0f);  // no target had reached the limit a frame earlier
  ASSERT_EQ(ScenePlay::events(end, "interstitial").size(), 1u);
  EXPECT_TRUE(kUfo.targets(end).empty());
  EXPECT_TRUE(active(end, "GameOverPanel"));
  EXPECT_FALSE(ScenePlay::object(end, "UfoSpawner")["scripts"]["UFO_Generation"]["startTheGame"]);
  // The one that crossed stands at or just past the limit, stopped.
  bool crossed = false;
  for (const auto& o : end["objects"])
    if (o["tag"] == "UFO_Tag" && o["scripts"]["UfoMovement"]["gameOver"]) {
      crossed = true;
      EXPECT_LE(o["pos"][0].get<float>(), -12.0f);
      EXPECT_GT(o["pos"][0].get<float>(), -12.1f);
      EXPECT_EQ(o["scripts"]["UfoMovement"]["speed"], 0.0);
    }
  EXPECT_TRUE(crossed);

  // No UFO comes out any more; a word typed now finds nothing to shoot.
  kUfo.typeWord(play);
  auto after = play.play("wait 8");
  EXPECT_TRUE(kUfo.targets(after).empty());
  EXPECT_EQ(ScenePlay::events(after, "interstitial").size(), 1u);
  EXPECT_TRUE(kUfo.driverState(after)["isDone"]);
}

TEST(UfoWords, EveryWordCanComeNextTheLastIncluded) {
  ScenePlay play(6, 7);
  std::set<std::string> seen;
  for (int i = 0; i < 80; ++i) {
    kUfo.typeWord(play);
    play.run("wait 0.55");
    seen.insert(kUfo.currentWord(play));
  }
  EXPECT_EQ(seen.size(), 13u);
  EXPECT_TRUE(seen.count("ORBIT"));  // the last word of the list
}

struct ControlCase {
  const char* name;
  std::string script;
  int scene;
  size_t interstitials;
};

class UfoWordsControls : public ::testing::TestWithParam<ControlCase> {};

TEST_P(UfoWordsControls, LeaveAsTheHomeConventionSays) {
  ScenePlay play(6);
  auto dump = play.play(GetParam().script + "\nframes 1");
  EXPECT_EQ(dump["scene"], GetParam().scene);
  EXPECT_EQ(ScenePlay::events(dump, "load").back()["scene"], GetParam().scene);
  EXPECT_EQ(ScenePlay::events(dump, "interstitial").size(), GetParam().interstitials);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UfoWordsControls,
    ::testing::Values(ControlCase{"HomeBeforeTheStart", "click HomeButton", 0, 1},
                      // The first UFO, even the slowest kind, has crossed by 17 s.
                      ControlCase{"HomeOnTheGameOverPanel", kStart + "wait 70\nclick GameOverPanel/HomeButton", 0, 2},
                      ControlCase{"RestartOnTheGameOverPanel", kStart + "wait 70\nclick GameOverPanel/Panel/RestartButton", 6, 1}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace playroom::testing
