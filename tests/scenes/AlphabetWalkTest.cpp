// SPDX-License-Identifier: GPL-3.0-or-later
// The alphabet walk (scene 1) played through the script interface.
#include <gtest/gtest.h>

#include "support/ScenePlay.h"

namespace playroom::testing {
namespace {

// Also the order in which the walk expects its letters, so tapping the string from front to back
// plays one complete game without a wrong try.
const std::string kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";

// The row moves left by 3 for each correct letter, so this x doubles as a progress counter: 0 at
// the start, -9 after three letters, -78 after all 26.
float rowX(const nlohmann::json& dump) { return ScenePlay::object(dump, "Alphabet")["pos"][0].get<float>(); }
bool active(const nlohmann::json& dump, const std::string& path) { return ScenePlay::object(dump, path)["active"]; }

// The delay is bracketed from both sides: nothing has ended 0.45 s after Z, and everything has by
// 0.55 s. The particles belong to the end, not to the last letter, so they must be absent from the
// first dump.
TEST(AlphabetWalk, AtoZEndsHalfASecondAfterZ) {
  ScenePlay play(1);
  auto beforeEnd = play.play(ScenePlay::keyTaps(kAlphabet) + "wait 0.45");
  EXPECT_FALSE(active(beforeEnd, "GameOverPanel"));
  EXPECT_TRUE(active(beforeEnd, "Alphabet"));
  EXPECT_TRUE(ScenePlay::gameEvents(beforeEnd, "particles").empty());
  EXPECT_EQ(ScenePlay::gameEvents(beforeEnd, "sound").size(), 26u);
  // Exact comparison works here because multiples of 3 this small have no rounding error as
  // floats.
  EXPECT_EQ(rowX(beforeEnd), -78.0f);  // 26 steps of exactly 3.0

  auto ended = play.play("wait 0.1");
  EXPECT_FALSE(active(ended, "Alphabet"));
  EXPECT_TRUE(active(ended, "GameOverPanel"));
  auto particles = ScenePlay::gameEvents(ended, "particles");
  ASSERT_EQ(particles.size(), 1u);
  EXPECT_EQ(particles[0]["object"], "WinParticles");
  // The row is inactive by now, but its letters can still be read from the dump. The integer 1s
  // compare equal to floating-point 1.0 in nlohmann::json.
  for (char c : kAlphabet)
    EXPECT_EQ(ScenePlay::object(ended, std::string("Alphabet/") + c)["color"], nlohmann::json({1, 1, 1, 1})) << c;
  EXPECT_TRUE(ScenePlay::events(ended, "interstitial").empty());  // no ad at the end
}

// One scene runs through the whole loop, so position and sound count build up: after C (i = 2) the
// row is at -9 and three sounds are logged. Checking after each tap catches a wrong step that a
// check at the end could miss.
TEST(AlphabetWalk, EachLetterComesExactlyUnderTheCursor) {
  ScenePlay play(1);
  for (size_t i = 0; i < kAlphabet.size(); ++i) {
    auto dump = play.play(ScenePlay::keyTaps(kAlphabet.substr(i, 1)));
    EXPECT_EQ(rowX(dump), -3.0f * static_cast<float>(i + 1));
    EXPECT_EQ(ScenePlay::gameEvents(dump, "sound").size(), i + 1);
    EXPECT_EQ(ScenePlay::gameEvents(dump, "sound").back()["object"], std::string("Alphabet/") + kAlphabet[i]);
  }
}

// One script for a fresh walk and the state it must leave behind. The name becomes part of the
// test's name, so it has to be unique and made of letters and digits.
struct NoEffectCase {
  const char* name;
  std::string script;
  size_t sounds;  // letter sounds the script may cause
  size_t wrongTries;  // soft sounds of a wrong letter
  float rowX;
};
// Names the case in test listings.
void PrintTo(const NoEffectCase& c, std::ostream* os) { *os << c.name; }


class AlphabetWalkNoEffect : public ::testing::TestWithParam<NoEffectCase> {};

// No script here may finish the game. The added second is longer than the end delay, so an end
// started by mistake would show up as a panel or particles.
TEST_P(AlphabetWalkNoEffect, ChangesNothing) {
  ScenePlay play(1);
  // The line break is needed after the "type" scripts, which have none of their own.
  auto dump = play.play(GetParam().script + "\nwait 1");
  size_t wrong = 0, letters = 0;
  // The conditional picks which counter to increment. Any sound other than the wrong try counts as
  // a letter, so an unexpected sound fails the test too.
  for (const auto& e : ScenePlay::gameEvents(dump, "sound")) ++(e["object"] == "Keyboard/WrongTry" ? wrong : letters);
  EXPECT_EQ(letters, GetParam().sounds);
  EXPECT_EQ(wrong, GetParam().wrongTries);
  EXPECT_EQ(rowX(dump), GetParam().rowX);
  EXPECT_FALSE(active(dump, "GameOverPanel"));
  EXPECT_TRUE(ScenePlay::gameEvents(dump, "particles").empty());
}

// In "AA" the first A is correct, giving one letter sound and a row at -3; the walk then expects
// B, so the second A is a wrong try. Digits, spaces, punctuation and non-ASCII characters are
// ignored altogether, without even the wrong-try sound.
INSTANTIATE_TEST_SUITE_P(
    Cases, AlphabetWalkNoEffect,
    ::testing::Values(NoEffectCase{"WrongLetter", ScenePlay::keyTaps("B"), 0, 1, 0},
                      NoEffectCase{"SameLetterTwiceSoundsOnce", ScenePlay::keyTaps("AA"), 1, 1, -3},
                      NoEffectCase{"EarlyZTapDoesNotEnd", ScenePlay::keyTaps("Z"), 0, 1, 0},
                      NoEffectCase{"EarlyZTypedDoesNotEnd", "type z", 0, 1, 0},
                      NoEffectCase{"DigitsAndSpaces", "type 1 2!", 0, 0, 0},
                      NoEffectCase{"NonAsciiText", "type \xc3\xa4\xc3\xa9", 0, 0, 0}),
    [](const auto& info) { return info.param.name; });

TEST(AlphabetWalk, TypingLowerCaseMatchesAndSeveralLettersInOneFrameAllCount) {
  ScenePlay play(1);
  auto dump = play.play("type abc");
  EXPECT_EQ(rowX(dump), -9.0f);
  // Frame 1 shows that all three letters were handled within a single frame, not one per frame.
  EXPECT_EQ(dump["frame"], 1);
}

// All 26 letters arrive through one type command, and the end must still run once: exactly one
// particle event.
TEST(AlphabetWalk, TypingTheWholeAlphabetEndsTheGame) {
  ScenePlay play(1);
  auto dump = play.play("type abcdefghijklmnopqrstuvwxyz\nwait 0.55");
  EXPECT_TRUE(active(dump, "GameOverPanel"));
  EXPECT_FALSE(active(dump, "Alphabet"));
  EXPECT_EQ(ScenePlay::gameEvents(dump, "particles").size(), 1u);
}

// The ring stays put while the row slides beneath it, so at the end it has to be switched off
// separately from the row.
TEST(AlphabetWalk, TheCursorRingLeavesWithTheRowAtTheEnd) {
  ScenePlay play(1);
  EXPECT_TRUE(active(play.play(ScenePlay::keyTaps(kAlphabet) + "wait 0.45"), "CursorBox"));
  auto ended = play.play("wait 0.1");
  ASSERT_TRUE(active(ended, "GameOverPanel"));
  EXPECT_FALSE(active(ended, "CursorBox"));
  EXPECT_EQ(ScenePlay::object(ended, "CursorBox")["pos"], nlohmann::json({0.0, 1.3, 0.0}));  // where it always stood
}

// Both input paths are tried once the end has run, typing first and then a tap. The cheer being
// the last sound shows that neither added one, not even a wrong try.
TEST(AlphabetWalk, LettersAfterTheEndDoNothing) {
  ScenePlay play(1);
  auto dump = play.play("type abcdefghijklmnopqrstuvwxyz\nwait 1\ntype a\n" + ScenePlay::keyTaps("A"));
  EXPECT_EQ(ScenePlay::gameEvents(dump, "sound").size(), 26u + 1u);  // the letters, the end panel's cheer
  EXPECT_EQ(ScenePlay::gameEvents(dump, "sound").back()["object"], "GameOverPanel");
  EXPECT_EQ(rowX(dump), -78.0f);
}

// The order of the two events matters as well as their number: the menu load is requested first,
// then the ad. Voice events are filtered out so that speech can't disturb the count.
TEST(AlphabetWalk, HomeAsksForTheMenuBeforeOneInterstitial) {
  ScenePlay play(1);
  auto dump = play.play("click HomeButton");
  ASSERT_EQ(ScenePlay::withoutVoice(dump).size(), 2u);
  EXPECT_EQ(ScenePlay::withoutVoice(dump)[0]["type"], "load");
  EXPECT_EQ(ScenePlay::withoutVoice(dump)[0]["scene"], 0);
  EXPECT_EQ(ScenePlay::withoutVoice(dump)[1]["type"], "interstitial");
  EXPECT_EQ(dump["scene"], 0);
}

// The row stood at -78 before the click, so a position of 0 can only come from a reloaded scene.
// The last load event is the one the button caused.
TEST(AlphabetWalk, PlayAgainReloadsTheWalkWithoutAnAd) {
  ScenePlay play(1);
  auto dump = play.play("type abcdefghijklmnopqrstuvwxyz\nwait 1\nclick Play again\nframes 1");
  EXPECT_EQ(dump["scene"], 1);
  EXPECT_TRUE(ScenePlay::events(dump, "interstitial").empty());
  EXPECT_EQ(ScenePlay::events(dump, "load").back()["scene"], 1);
  // A fresh start from the scene data.
  EXPECT_EQ(rowX(dump), 0.0f);
  EXPECT_FALSE(active(dump, "GameOverPanel"));
}

// References to scene objects appear in the dump as paths, and arrays keep one entry per letter in
// alphabet order, starting with A.
TEST(AlphabetWalk, DumpListsTheGameScriptFieldsByName) {
  ScenePlay play(1);
  auto dump = play.play("frames 1");
  const auto& gm = ScenePlay::object(dump, "GameManager")["scripts"]["GameManager"];
  EXPECT_EQ(gm["borderBox"], "CursorBox");
  EXPECT_EQ(gm["alphabetGO"], "Alphabet");
  EXPECT_EQ(gm["winParticles"], "WinParticles");
  EXPECT_EQ(gm["aLetter"].size(), 26u);
  // The size is asserted, not just expected, because indexing a const nlohmann::json array past
  // its end is undefined.
  ASSERT_EQ(gm["letterToType"].size(), 26u);
  EXPECT_EQ(gm["letterToType"][0], "Alphabet/A");
}

}  // namespace
}  // namespace playroom::testing
