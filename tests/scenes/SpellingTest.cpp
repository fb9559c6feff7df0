// SPDX-License-Identifier: GPL-3.0-or-later
// The spelling game (scene 9, GameManager9) played through the script interface.
#include <gtest/gtest.h>

#include "WordGames.h"

namespace playroom::testing {
namespace {
using namespace words;

const char* kGame = "GameManager9";

TEST(Spelling, NineFinishedWordsEndTheGame1_3sAfterTheLastLetterWithOneAd) {
  ScenePlay play(9, 5);
  auto dump = play.play("frames 1");
  for (int finished = 0; finished < 9; ++finished) {
    std::string w = currentWord(dump, kGame);
    SCOPED_TRACE(std::to_string(finished) + " " + w);
    EXPECT_EQ(script(dump, kGame)["wordInt"], finished + 1);
    EXPECT_TRUE(shown(dump, "Spellings/" + w));
    const auto& tiles = script(dump, kGame)["letterToType"];
    for (const auto& t : tiles) EXPECT_EQ(ScenePlay::object(dump, t)["color"], nlohmann::json({0, 0, 0, 0}));
    auto first = ScenePlay::object(dump, tiles[0])["pos"];
    EXPECT_EQ(ScenePlay::object(dump, "CursorBox")["pos"], nlohmann::json({first[0], first[1], 0.0}));
    dump = play.play(typeEach(w));
    for (const auto& t : script(dump, kGame)["letterToType"]) EXPECT_EQ(ScenePlay::object(dump, t)["color"], nlohmann::json({1, 1, 1, 1}));
    if (finished < 8) dump = play.play("wait 1.35");
  }
  EXPECT_FALSE(active(play.play("wait 1.25"), "GameOverPanel"));
  dump = play.play("wait 0.1");
  EXPECT_TRUE(active(dump, "GameOverPanel"));
  EXPECT_FALSE(active(dump, "Spellings"));
  EXPECT_EQ(script(dump, kGame)["wordInt"], 10);
  EXPECT_EQ(ScenePlay::events(dump, "interstitial").size(), 1u);
  // The finished word makes no sound of its own; each word says itself as it is shown
  // (scene data): the first and the nine after each finished one.
  EXPECT_EQ(wordSounds(dump), 10u);
  EXPECT_EQ(ScenePlay::gameEvents(dump, "sound").back()["object"], "GameOverPanel") << "the end panel cheers";

  // Words finished behind the panel ask for no further ad.
  dump = play.play(typeEach(currentWord(dump, kGame)) + "wait 1.5");
  EXPECT_EQ(script(dump, kGame)["wordInt"], 11);
  EXPECT_EQ(ScenePlay::events(dump, "interstitial").size(), 1u);
}

TEST(Spelling, AWrongLetterLeavesTheWordInvisible) {
  ScenePlay play(9);
  auto dump = play.play("frames 1");
  std::string w = currentWord(dump, kGame);
  dump = play.play(typeEach(w[0] == 'Q' ? "X" : "Q"));
  EXPECT_EQ(script(dump, kGame)["letterIndex"], w.size());
  for (const auto& t : script(dump, kGame)["letterToType"]) EXPECT_EQ(ScenePlay::object(dump, t)["color"], nlohmann::json({0, 0, 0, 0}));
  EXPECT_EQ(letterSounds(dump), 0u);
}

}  // namespace
}  // namespace playroom::testing
