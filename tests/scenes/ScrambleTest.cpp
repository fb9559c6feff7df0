// SPDX-License-Identifier: GPL-3.0-or-later
// The timed word scramble (scene 8, GameManager8 and Timer) played through the script
// interface, and its clock text.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "WordGames.h"
#include "platform/scene/SceneLoader.h"
#include "typing/scramble/Timer.h"

namespace playroom::testing {
namespace {
using namespace words;

const char* kGame = "GameManager8";

std::string clockLabel(const nlohmann::json& dump) { return ScenePlay::object(dump, "Clock/Time")["text"]; }
float timeLeft(const nlohmann::json& dump) { return ScenePlay::object(dump, "Clock")["scripts"]["Timer"]["totalTime"]; }

struct ClockCase {
  float seconds;
  const char* text;
};

class ClockText : public ::testing::TestWithParam<ClockCase> {};

TEST_P(ClockText, MinutesAndSecondsRoundHalfToEven) { EXPECT_EQ(Timer::clockText(GetParam().seconds), GetParam().text); }

INSTANTIATE_TEST_SUITE_P(Cases, ClockText,
                         ::testing::Values(ClockCase{30.0f, "00:30"}, ClockCase{125.2f, "02:05"}, ClockCase{59.6f, "01:00"},
                                           ClockCase{89.5f, "01:30"}, ClockCase{88.5f, "01:28"}, ClockCase{0.4f, "00:00"},
                                           ClockCase{0.5f, "00:00"}, ClockCase{600.0f, "10:00"}));

TEST(Scramble, TheClockStandsStillUntilStartWhileLettersAlreadyCount) {
  ScenePlay play(8);
  auto dump = play.play("frames 1");
  std::string w = currentWord(dump, kGame);
  dump = play.play("wait 3\n" + typeEach(w.substr(0, 1)));
  EXPECT_EQ(timeLeft(dump), 30.0f);
  EXPECT_EQ(clockLabel(dump), "00:30");
  EXPECT_EQ(script(dump, kGame)["letterIndex"], w.size() - 1);
  EXPECT_TRUE(active(dump, "StartPanel"));

  dump = play.play("click Start\nframes 1");
  EXPECT_FALSE(active(dump, "StartPanel"));
  EXPECT_TRUE(script(dump, kGame)["startTheGame"]);
  EXPECT_LT(timeLeft(dump), 30.0f);
  EXPECT_EQ(clockLabel(dump), "00:30");
}

TEST(Scramble, AFinishedWordFillsTheClock0_3sLaterAndTheNextWordComesASecondAfter) {
  ScenePlay play(8, 4);
  auto dump = play.play("click Start\nwait 25");
  EXPECT_EQ(clockLabel(dump), "00:05");
  std::string w = currentWord(dump, kGame);
  dump = play.play(typeEach(w));
  for (const auto& t : script(dump, kGame)["letterToType"]) EXPECT_EQ(ScenePlay::object(dump, t)["color"], nlohmann::json({1, 1, 1, 1}));
  EXPECT_LT(timeLeft(play.play("wait 0.25")), 5.0f);
  dump = play.play("wait 0.1");
  EXPECT_GT(timeLeft(dump), 29.9f);
  EXPECT_EQ(clockLabel(dump), "00:30");
  EXPECT_TRUE(active(dump, "Words/" + w));  // the finished word stays a second longer

  dump = play.play("wait 1.0");
  std::string next = currentWord(dump, kGame);
  EXPECT_TRUE(active(dump, "Words/" + next));
  EXPECT_TRUE(active(dump, "Scrambles/" + next));
  if (next != w) {
    EXPECT_FALSE(active(dump, "Words/" + w));
    EXPECT_FALSE(active(dump, "Scrambles/" + w));
  }
  // The new word is invisible, with the cursor box on its first letter.
  const auto& tiles = script(dump, kGame)["letterToType"];
  for (const auto& t : tiles) EXPECT_EQ(ScenePlay::object(dump, t)["color"], nlohmann::json({0, 0, 0, 0}));
  auto first = ScenePlay::object(dump, tiles[0])["pos"];
  EXPECT_EQ(ScenePlay::object(dump, "CursorBox")["pos"], nlohmann::json({first[0], first[1], 0.0}));
  // The game says no words; each says itself as it is shown (scene data).
  EXPECT_EQ(wordSounds(dump), 2u);
  EXPECT_EQ(ScenePlay::gameEvents(dump, "sound").back()["object"], "Words/" + next);
}

TEST(Scramble, WordsAgainstTheClockThenTheTimeOutWithOneAd) {
  ScenePlay play(8, 2);
  auto dump = play.play("click Start\nframes 1");
  for (int i = 0; i < 5; ++i) dump = play.play("wait 2\n" + typeEach(currentWord(dump, kGame)) + "wait 1.4");
  // The last word filled the clock 0.3 s after its last letter, 1.1 s ago; the
  // time-out comes when less than half a second is left.
  EXPECT_NEAR(timeLeft(dump), 28.9f, 0.05f);
  dump = play.play("wait 28.3");
  EXPECT_FALSE(active(dump, "GameOverPanel"));
  EXPECT_TRUE(active(dump, "Scrambles"));
  dump = play.play("wait 0.2");
  EXPECT_TRUE(active(dump, "GameOverPanel"));
  EXPECT_FALSE(active(dump, "Scrambles"));
  EXPECT_EQ(clockLabel(dump), "00:00");
  EXPECT_EQ(timeLeft(dump), 0.0f);
  EXPECT_TRUE(ScenePlay::object(dump, "Clock")["scripts"]["Timer"]["gameOver"]);
  EXPECT_EQ(ScenePlay::events(dump, "interstitial").size(), 1u);

  // Words typed behind the panel fill the clock, which stays stopped: no second end.
  dump = play.play(typeEach(currentWord(dump, kGame)) + "wait 5");
  EXPECT_EQ(timeLeft(dump), 30.0f);
  EXPECT_EQ(clockLabel(dump), "00:00");
  EXPECT_EQ(ScenePlay::events(dump, "interstitial").size(), 1u);
}

TEST(Scramble, EveryPictureShowsItsWordsLettersOutOfOrder) {
  auto scene = SceneLoader::parseFile(SceneLoader::sceneFile(PLAYROOM_DATA_DIR, 8), "scene 8");
  const nlohmann::json* scrambles = nullptr;
  for (const auto& o : scene["objects"])
    if (o.value("name", "") == "Scrambles") scrambles = &o;
  ASSERT_NE(scrambles, nullptr);
  ASSERT_GE((*scrambles)["children"].size(), 12u);
  for (const auto& picture : (*scrambles)["children"]) {
    std::string word = picture["name"], shown;
    bool emoji = false;
    // Depth first, in child order: the letters as they stand from left to right.
    std::function<void(const nlohmann::json&)> visit = [&](const nlohmann::json& o) {
      std::string image = o.contains("sprite") ? o["sprite"]["picture"].get<std::string>() : "";
      if (image.rfind("glyph:", 0) == 0) shown += image.substr(6);
      emoji = emoji || image.rfind("emoji:", 0) == 0;
      for (const auto& c : o.value("children", nlohmann::json::array())) visit(c);
    };
    visit(picture);
    SCOPED_TRACE(word);
    EXPECT_TRUE(emoji);
    EXPECT_GE(word.size(), 3u);
    EXPECT_LE(word.size(), 6u);
    EXPECT_NE(shown, word);
    std::string a = shown, b = word;
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    EXPECT_EQ(a, b);
  }
}

}  // namespace
}  // namespace playroom::testing
