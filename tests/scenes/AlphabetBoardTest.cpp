// SPDX-License-Identifier: GPL-3.0-or-later
// The alphabet board (scene 2) played through the script interface.
#include <gtest/gtest.h>

#include "support/ScenePlay.h"

namespace playroom::testing {
namespace {

// Tapping the letters in this order reveals one new letter per tap. The end test also walks the
// string to look up each letter's object.
const std::string kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";

// 'B' reads the object Alphabet/B. The path starts as a std::string because adding a char to a
// bare literal would move the pointer instead of appending.
bool shown(const nlohmann::json& dump, char letter) {
  return ScenePlay::object(dump, std::string("Alphabet/") + letter)["inScene"];
}
bool active(const nlohmann::json& dump, const std::string& path) { return ScenePlay::object(dump, path)["active"]; }

// Both inputs go to the same running scene: the tap on B is refused while A is hidden, then a
// typed b is accepted although A is still hidden.
TEST(AlphabetBoard, TapsMustFollowAlphabetOrderTypingNeedNot) {
  ScenePlay play(2);
  auto tapped = play.play(ScenePlay::keyTaps("B"));
  EXPECT_FALSE(shown(tapped, 'B'));
  // Out of order: only the soft sound of a wrong try.
  ASSERT_EQ(ScenePlay::gameEvents(tapped, "sound").size(), 1u);
  EXPECT_EQ(ScenePlay::gameEvents(tapped, "sound")[0]["object"], "Keyboard/WrongTry");
  auto typed = play.play("type b");
  EXPECT_TRUE(shown(typed, 'B'));
  EXPECT_FALSE(shown(typed, 'A'));
  // Events accumulate over the calls to play, so entry 0 is still the wrong try from the tap and
  // entry 1 is the typed letter.
  ASSERT_EQ(ScenePlay::gameEvents(typed, "sound").size(), 2u);
  EXPECT_EQ(ScenePlay::gameEvents(typed, "sound")[1]["object"], "Alphabet/B");
}

// After the first A, the first hidden letter is B. The second A lies before it, so it sounds again
// instead of counting as a wrong try, and it reveals nothing.
TEST(AlphabetBoard, TappingAShownLetterBeforeTheFirstHiddenOneSoundsAgain) {
  ScenePlay play(2);
  auto dump = play.play(ScenePlay::keyTaps("AA"));
  auto sounds = ScenePlay::gameEvents(dump, "sound");
  ASSERT_EQ(sounds.size(), 2u);
  EXPECT_EQ(sounds[1]["object"], "Alphabet/A");
  EXPECT_FALSE(shown(dump, 'B'));
}

// The two waits bracket the delay: at 0.45 s the board is still up, at 0.55 s it has been replaced
// by the panel.
TEST(AlphabetBoard, TappingAtoZEndsHalfASecondAfterTheLast) {
  ScenePlay play(2);
  auto before = play.play(ScenePlay::keyTaps(kAlphabet) + "wait 0.45");
  for (char c : kAlphabet) EXPECT_TRUE(shown(before, c)) << c;
  EXPECT_FALSE(active(before, "GameOverPanel"));
  auto ended = play.play("wait 0.1");
  EXPECT_FALSE(active(ended, "Alphabet"));
  EXPECT_FALSE(active(ended, "Board"));
  EXPECT_TRUE(active(ended, "GameOverPanel"));
  EXPECT_TRUE(ScenePlay::events(ended, "interstitial").empty());
}

// Z to A is the exact reverse of the tap order, so this passes only if the end depends on all
// letters being shown, not on which came last.
TEST(AlphabetBoard, TypingEveryLetterInAnyOrderEndsTheGame) {
  ScenePlay play(2);
  auto dump = play.play("type zyxwvutsrqponmlkjihgfedcba\nwait 0.55");
  EXPECT_TRUE(active(dump, "GameOverPanel"));
  EXPECT_FALSE(active(dump, "Alphabet"));
}

// With 25 of 26 letters shown, a wait of twice the end delay must still bring no panel.
TEST(AlphabetBoard, TypingPartOfTheAlphabetDoesNotEnd) {
  ScenePlay play(2);
  auto dump = play.play("type abcdefghijklmnopqrstuvwxy\nwait 1");
  EXPECT_FALSE(active(dump, "GameOverPanel"));
  EXPECT_FALSE(shown(dump, 'Z'));
}

// The extra A lands 0.2 s into the half-second delay. The final wait of 1 s covers the end even if
// that tap were to start the delay afresh.
TEST(AlphabetBoard, TapsDuringTheEndWaitRepeatTheSameEnd) {
  ScenePlay play(2);
  auto dump = play.play(ScenePlay::keyTaps(kAlphabet) + "wait 0.2\n" + ScenePlay::keyTaps("A") + "wait 1");
  EXPECT_TRUE(active(dump, "GameOverPanel"));
  EXPECT_FALSE(active(dump, "Board"));
}

TEST(AlphabetBoard, HomeAndRestart) {
  ScenePlay home(2);
  auto h = home.play("click HomeButton");
  ASSERT_EQ(ScenePlay::withoutVoice(h).size(), 2u);
  EXPECT_EQ(ScenePlay::withoutVoice(h)[0]["scene"], 0);
  EXPECT_EQ(ScenePlay::withoutVoice(h)[1]["type"], "interstitial");

  ScenePlay restart(2);
  // The wait must outlast the end delay, since the button is clicked on the finished game. All
  // letters were shown by then, so a hidden A afterwards proves that the scene started over.
  auto r = restart.play(ScenePlay::keyTaps(kAlphabet) + "wait 1\nclick Play again");
  EXPECT_EQ(r["scene"], 2);
  EXPECT_TRUE(ScenePlay::events(r, "interstitial").empty());
  EXPECT_FALSE(shown(r, 'A'));
}

}  // namespace
}  // namespace playroom::testing
