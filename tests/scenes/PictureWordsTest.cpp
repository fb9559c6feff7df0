// SPDX-License-Identifier: GPL-3.0-or-later
// Picture words in order (scene 3, GameManager3) played through the script interface.
#include <gtest/gtest.h>

#include "WordGames.h"

namespace playroom::testing {
namespace {
using namespace words;

const char* kGame = "GameManager3";

// Cuts the six characters of "Words/" off each path, so "Words/APPLE" becomes "APPLE", the form
// that currentWord and typeEach work with. The order of the container is kept.
std::vector<std::string> wordList(const nlohmann::json& dump) {
  std::vector<std::string> out;
  for (const auto& p : script(dump, kGame)["WordsContainer"]) out.push_back(p.get<std::string>().substr(6));
  return out;
}

TEST(PictureWords, TheWholeListInOrderEndsAfterThe26thWordWithOneAd) {
  ScenePlay play(3);
  auto dump = play.play("frames 1");
  auto list = wordList(dump);
  ASSERT_EQ(list.size(), 26u);
  for (size_t i = 0; i < list.size(); ++i) {
    const std::string& w = list[i];
    SCOPED_TRACE(w);
    EXPECT_EQ(w[0], static_cast<char>('A' + i));  // one word per letter, in alphabet order
    EXPECT_EQ(currentWord(dump, kGame), w);
    EXPECT_TRUE(shown(dump, "Photos/" + w));
    // Every word starts as black silhouettes with the cursor box on its first letter.
    EXPECT_EQ(ScenePlay::object(dump, "CursorBox")["pos"], nlohmann::json({-6.0, 0.0, 0.0}));
    // Despite its name, letterIndex holds the letters still to type: 5 for a fresh APPLE, 0 once
    // it is finished.
    EXPECT_EQ(script(dump, kGame)["letterIndex"], w.size());
    for (const auto& t : script(dump, kGame)["letterToType"]) EXPECT_EQ(ScenePlay::object(dump, t)["color"], nlohmann::json({0, 0, 0, 1}));
    EXPECT_FALSE(active(dump, "GameOverPanel"));
    // A finished word is spoken after 0.5 seconds and replaced 1 second later, so 1.6 is just
    // enough for the next pass to find the new word.
    dump = play.play(typeEach(w) + "wait 1.6");
  }
  EXPECT_TRUE(active(dump, "GameOverPanel"));
  EXPECT_FALSE(active(dump, "Photos"));
  EXPECT_FALSE(active(dump, "Words"));
  EXPECT_EQ(ScenePlay::events(dump, "interstitial").size(), 1u);
  EXPECT_EQ(wordSounds(dump), 26u);
  EXPECT_EQ(script(dump, kGame)["WordIndex"], 0);  // the list wrapped as the game ended

  // Typing on behind the panel neither ends the game again nor asks for another ad.
  dump = play.play(typeEach(list[0]) + "wait 2");
  // Events add up over the run, so the count staying at 1 means no further ad was asked for.
  EXPECT_EQ(ScenePlay::events(dump, "interstitial").size(), 1u);
}

TEST(PictureWords, AFinishedWordIsSpokenAfterHalfASecondAndReplacedASecondLater) {
  ScenePlay play(3);
  auto typed = play.play(typeEach("APPLE"));
  for (const auto& t : script(typed, kGame)["letterToType"]) EXPECT_EQ(ScenePlay::object(typed, t)["color"], nlohmann::json({1, 1, 1, 1}));
  EXPECT_EQ(ScenePlay::gameEvents(typed, "sound").size(), 5u);  // the five letters

  // 0.45 seconds is just short of the half second; the next 0.1 brings the total to 0.55 and past
  // it.
  EXPECT_EQ(wordSounds(play.play("wait 0.45")), 0u);
  auto spoken = play.play("wait 0.1");
  ASSERT_EQ(wordSounds(spoken), 1u);
  EXPECT_EQ(ScenePlay::gameEvents(spoken, "sound").back()["object"], "Words/APPLE");

  // The total is now 1.45 seconds, just before the change at 1.5. The last 0.1 makes it 1.55, and
  // BEAR is up.
  EXPECT_EQ(currentWord(play.play("wait 0.9"), kGame), "APPLE");
  auto next = play.play("wait 0.1");
  EXPECT_EQ(currentWord(next, kGame), "BEAR");
  EXPECT_FALSE(active(next, "Words/APPLE"));
  EXPECT_FALSE(active(next, "Photos/APPLE"));
  EXPECT_TRUE(active(next, "Words/BEAR"));
  EXPECT_TRUE(active(next, "Photos/BEAR"));
}

// Input for a fresh scene, with the letterIndex and the x of the cursor box expected afterwards.
struct InputCase {
  const char* name;
  std::string script;
  int lettersLeft;
  double cursorX;
};

class PictureWordsInput : public ::testing::TestWithParam<InputCase> {};

// The first word is APPLE, with the box at x = -6 and 2 units from letter to letter. Two matches
// leave 3 letters and put the box at -6 + 2 * 2 = -2.
TEST_P(PictureWordsInput, MovesOnlyByTheCurrentLetter) {
  ScenePlay play(3);
  auto dump = play.play(GetParam().script);
  EXPECT_EQ(script(dump, kGame)["letterIndex"], GetParam().lettersLeft);
  EXPECT_EQ(ScenePlay::object(dump, "CursorBox")["pos"][0], GetParam().cursorX);
}

// In "type ap" both letters arrive in one frame and only the a counts, hence 4 left and x = -4. In
// the last case the word is already finished, so further letters change nothing and the box stays
// on the fifth letter at x = 4. The names become part of the test names, so they must be unique
// and without spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, PictureWordsInput,
    ::testing::Values(InputCase{"WrongLetter", "type b", 5, -6},
                      InputCase{"LaterLetterFirst", "type p", 5, -6},
                      InputCase{"OneTypedMatchPerFrame", "type ap", 4, -4},
                      InputCase{"TapsCountLikeTypedLetters", "type a\nclick Keyboard/Key_P", 3, -2},
                      InputCase{"LettersDuringTheWaitAfterAWord", typeEach("APPLE") + "type a\nclick Keyboard/Key_E", 0, 4}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace playroom::testing
