// SPDX-License-Identifier: GPL-3.0-or-later
// The alien shooter (scene 7) played through the script interface.
#include <gtest/gtest.h>

#include "ShooterPlay.h"

namespace playroom::testing {
namespace {

// Each test starts its own ScenePlay on scene 7, feeds it script lines and checks the JSON dump
// that comes back: objects by path, script fields and the event list. The scene carries on from
// one call to the next, so the order of calls in a test is its timeline. Events add up over the
// whole play, which is why later checks expect running totals. The shared Shooter constant does
// the game-specific work, such as typing a word, listing the targets or playing on until the ad.
const Shooter kAliens{"GameManager7", "Zombies"};
const std::string kStart = "click StartPanel/StartButton\n";

bool inScene(const nlohmann::json& dump, const std::string& path) { return ScenePlay::object(dump, path)["inScene"]; }
std::string killText(const nlohmann::json& dump) { return ScenePlay::object(dump, "KillCount")["text"]; }
// Reads the counter in the script, while killText reads the label on screen; checking both catches
// a count that moves without its text.
int killed(const nlohmann::json& dump) {
  return Shooter::script(dump, "AlienSpawner", "ZombiesGenerator")["killedCount"];
}

TEST(AlienWords, EveryCorrectLetterFiresTheZapperForOneFrame) {
  ScenePlay play(7);
  auto firing = play.play("type z");
  EXPECT_TRUE(inScene(firing, "Player/GunFlash"));
  // The child stays the same child while it shoots: no pose picture of another one.
  const auto& parts = ScenePlay::object(firing, "Player")["parts"];
  ASSERT_TRUE(parts["animator"]["bools"]["P_Shoot"]);
  const auto& poses = parts["animator"]["poses"];
  if (poses.contains("P_Shoot")) EXPECT_EQ(poses["P_Shoot"], parts["sprite"]["picture"]);
  EXPECT_EQ(ScenePlay::gameEvents(firing, "sound").size(), 1u);
  EXPECT_EQ(ScenePlay::gameEvents(firing, "sound")[0]["object"], "ShotSound");
  auto idle = play.play("frames 1");
  EXPECT_FALSE(inScene(idle, "Player/GunFlash"));

  auto wrong = play.play("type q");
  EXPECT_FALSE(inScene(wrong, "Player/GunFlash"));
  // Before the start the child has a button to press: a wrong letter is not a wrong try.
  EXPECT_EQ(ScenePlay::gameEvents(wrong, "sound").size(), 1u);

  // The last letter of the word fires too.
  play.run("type a\nframes 1");
  EXPECT_TRUE(inScene(play.play("type p"), "Player/GunFlash"));
}

TEST(AlienWords, EachFinishedWordZapsOneAlienAndCountsIt) {
  ScenePlay play(7);
  EXPECT_EQ(killText(play.play("frames 1")), "You Killed 0 Aliens");
  play.run(kStart + "wait 3.1");  // two aliens are out by now
  size_t before = kAliens.targets(play.play("frames 0")).size();
  ASSERT_GE(before, 2u);
  for (int word = 1; word <= 3; ++word) {
    kAliens.typeWord(play);
    auto dump = play.play("wait 0.55");
    EXPECT_EQ(killed(dump), word);
    EXPECT_EQ(killText(dump), "You Killed " + std::to_string(word) + " Aliens");
    EXPECT_EQ(ScenePlay::gameEvents(dump, "particles").size(), static_cast<size_t>(word));
  }
}

// Start is not clicked at first, so both words end with nothing to hit and the count stays 0. The
// click then brings in the first alien, which is zapped at once. The count of 1 must still hold
// 3.1 s later with new aliens out, which shows that two waiting words do not add up to two kills.
TEST(AlienWords, WordsWithNoAlienInPlayZapTheFirstOneToComeInAndCountOnce) {
  ScenePlay play(7);
  kAliens.typeWord(play);
  play.run("wait 0.6");
  kAliens.typeWord(play);
  auto waiting = play.play("wait 0.6");
  EXPECT_TRUE(kAliens.driverState(waiting)["isDone"]);
  EXPECT_EQ(killed(waiting), 0);
  EXPECT_EQ(killText(waiting), "You Killed 0 Aliens");

  auto zapped = play.play(kStart);
  EXPECT_TRUE(kAliens.targets(zapped).empty());
  EXPECT_EQ(killText(zapped), "You Killed 1 Aliens");
  auto later = play.play("wait 3.1");
  EXPECT_FALSE(kAliens.targets(later).empty());
  EXPECT_EQ(killed(later), 1);
}

TEST(AlienWords, AnAlienAtTheChildEndsTheGameOnce) {
  ScenePlay play(7);
  play.run(kStart + "wait 49");  // the fastest aliens need about 51 s from x = 7.5
  float leftmostBefore = 0;
  auto end = kAliens.playUntilAd(play, 25, &leftmostBefore);
  EXPECT_GT(leftmostBefore, -10.0f);  // no target had reached the limit a frame earlier
  ASSERT_EQ(ScenePlay::events(end, "interstitial").size(), 1u);
  EXPECT_TRUE(kAliens.targets(end).empty());
  EXPECT_FALSE(inScene(end, "Player"));
  EXPECT_TRUE(inScene(end, "GameOverPanel"));
  for (const auto& o : end["objects"])
    if (o["tag"] == "Zombies" && o["scripts"]["ZombiesController"]["gameOver"]) {
      EXPECT_LE(o["pos"][0].get<float>(), -10.0f);
      EXPECT_GT(o["pos"][0].get<float>(), -10.05f);
    }

  // No alien comes out any more; letters still sound and light, the count stays.
  std::string word = kAliens.typeWord(play);
  auto after = play.play("wait 6");
  EXPECT_TRUE(kAliens.targets(after).empty());
  EXPECT_EQ(ScenePlay::events(after, "interstitial").size(), 1u);
  // The hint's chime came while the aliens walked, and no other sound of the keyboard's.
  size_t keyboardSounds = 0;
  for (const auto& e : ScenePlay::gameEvents(after, "sound"))
    keyboardSounds += std::string(e["object"]).rfind("Keyboard/", 0) == 0;
  EXPECT_EQ(ScenePlay::gameEvents(after, "sound").size() - keyboardSounds, word.size());
  EXPECT_EQ(killText(after), "You Killed 0 Aliens");
}

TEST(AlienWords, RestartBringsBackAFreshGameWithoutAnAd) {
  ScenePlay play(7);
  play.run(kStart);
  // A word typed in the first game gives the kill text something to lose, so the 0 after the
  // restart means a real reset.
  kAliens.typeWord(play);
  kAliens.playUntilAd(play, 90);
  play.run("click GameOverPanel/Panel/RestartButton\nframes 1");
  auto dump = play.play("frames 1");
  EXPECT_EQ(dump["scene"], 7);
  EXPECT_EQ(ScenePlay::events(dump, "interstitial").size(), 1u);  // the one at the end only
  EXPECT_EQ(killText(dump), "You Killed 0 Aliens");
  EXPECT_TRUE(inScene(dump, "Player"));
  EXPECT_TRUE(inScene(dump, "StartPanel"));
}

TEST(AlienWords, HomeOnTheGameOverPanelAsksForTheMenuThenAnAd) {
  ScenePlay play(7);
  play.run(kStart);
  kAliens.playUntilAd(play, 90);
  auto dump = play.play("click GameOverPanel/HomeButton");
  auto events = ScenePlay::withoutVoice(dump);
  ASSERT_GE(events.size(), 2u);
  EXPECT_EQ(events[events.size() - 2]["type"], "load");
  EXPECT_EQ(events[events.size() - 2]["scene"], 0);
  EXPECT_EQ(events.back()["type"], "interstitial");
}

}  // namespace
}  // namespace playroom::testing
