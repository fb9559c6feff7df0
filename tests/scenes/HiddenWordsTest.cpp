// SPDX-License-Identifier: GPL-3.0-or-later
// Hidden picture words (scene 4, GameManager4) played through the script interface.
#include <gtest/gtest.h>

#include "WordGames.h"

namespace playroom::testing {
namespace {
using namespace words;

const char* kGame = "GameManager4";
const nlohmann::json kInvisible = {0, 0, 0, 0};
const nlohmann::json kShown = {1, 1, 1, 1};

std::vector<nlohmann::json> tileColors(const nlohmann::json& dump) {
  std::vector<nlohmann::json> out;
  for (const auto& t : script(dump, kGame)["letterToType"]) out.push_back(ScenePlay::object(dump, t)["color"]);
  return out;
}

TEST(HiddenWords, TwentyFinishedWordsEndTheGameWithOneAd) {
  ScenePlay play(4, 7);
  auto dump = play.play("frames 1");
  for (int finished = 0; finished < 20; ++finished) {
    std::string w = currentWord(dump, kGame);
    SCOPED_TRACE(std::to_string(finished) + " " + w);
    EXPECT_EQ(script(dump, kGame)["wordInt"], finished + 1);
    EXPECT_FALSE(active(dump, "GameOverPanel"));
    EXPECT_TRUE(shown(dump, "Photos/" + w));
    // Every word starts invisible, with the cursor box back on its first letter.
    EXPECT_EQ(ScenePlay::object(dump, "CursorBox")["pos"], nlohmann::json({-6.0, 0.0, 0.0}));
    for (const auto& c : tileColors(dump)) EXPECT_EQ(c, kInvisible);
    dump = play.play(typeEach(w) + "wait 1.6");
  }
  EXPECT_EQ(script(dump, kGame)["wordInt"], 21);
  EXPECT_TRUE(active(dump, "GameOverPanel"));
  EXPECT_FALSE(active(dump, "Photos"));
  EXPECT_FALSE(active(dump, "Words"));
  EXPECT_EQ(ScenePlay::events(dump, "interstitial").size(), 1u);
  // The game says each finished word; each word also says itself as it is shown (scene
  // data): the first, and the one after each finished word.
  EXPECT_EQ(wordSounds(dump), 20u + 21u);
  EXPECT_EQ(ScenePlay::gameEvents(dump, "sound").back()["object"], "GameOverPanel") << "the end panel cheers";
}

TEST(HiddenWords, ALetterShowsOnlyWhenTypedInItsPlace) {
  ScenePlay play(4);
  auto dump = play.play("frames 1");
  std::string w = currentWord(dump, kGame);
  ASSERT_GE(w.size(), 2u);
  char wrong = w[1] == 'Q' ? 'X' : 'Q';
  dump = play.play(typeEach(std::string(1, wrong) + w.substr(1, 1)));  // a wrong letter, then the second
  for (const auto& c : tileColors(dump)) EXPECT_EQ(c, kInvisible);
  EXPECT_EQ(letterSounds(dump), 0u);

  dump = play.play(typeEach(w.substr(0, 1)));
  auto colors = tileColors(dump);
  EXPECT_EQ(colors[0], kShown);
  for (size_t i = 1; i < colors.size(); ++i) EXPECT_EQ(colors[i], kInvisible);
  EXPECT_EQ(ScenePlay::object(dump, "CursorBox")["pos"][0], -4.0);
}

}  // namespace
}  // namespace playroom::testing
