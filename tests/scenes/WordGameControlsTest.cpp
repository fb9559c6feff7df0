// SPDX-License-Identifier: GPL-3.0-or-later
// The home and play-again controls of the word games (scenes 3, 4, 5, 8, 9).
#include <gtest/gtest.h>

#include "WordGames.h"

namespace playroom::testing {
namespace {
using namespace words;

struct Game {
  // Becomes the suffix of the test's name, so gtest needs it unique within the list and free of
  // spaces and punctuation.
  const char* name;
  int scene;
  const char* script;
};

const Game kGames[] = {
    {"PictureWords", 3, "GameManager3"},
    {"HiddenWords", 4, "GameManager4"},
    {"MissingLetter", 5, "GameManager5"},
    {"Scramble", 8, "GameManager8"},
    {"Spelling", 9, "GameManager9"},
};

class WordGameHome : public ::testing::TestWithParam<Game> {};

TEST_P(WordGameHome, AsksForTheMenuThenForOneInterstitial) {
  ScenePlay play(GetParam().scene);
  auto dump = play.play("frames 1\nclick HomeButton");
  // With the sounds taken off, exactly two events may remain, the load and the interstitial
  // checked below; a third of another kind fails here.
  ASSERT_EQ(ScenePlay::withoutVoice(dump).size() - ScenePlay::gameEvents(dump, "sound").size(), 2u);
  auto load = ScenePlay::events(dump, "load");
  ASSERT_EQ(load.size(), 1u);
  EXPECT_EQ(load[0]["scene"], 0);
  auto ads = ScenePlay::events(dump, "interstitial");
  ASSERT_EQ(ads.size(), 1u);
  // The ad may come in the same frame as the load or later, but not before it.
  EXPECT_GE(ads[0]["frame"], load[0]["frame"]);
  EXPECT_EQ(dump["scene"], 0);
}

INSTANTIATE_TEST_SUITE_P(Games, WordGameHome, ::testing::ValuesIn(kGames), [](const auto& info) { return info.param.name; });

struct Restart {
  const char* name;
  int shippedScene;
  int standsIn;  // the scene number the game is loaded as
  const char* script;
  // The scene Play again must load: equal to standsIn, except for the Scramble, which loads 8 even
  // when played as 13.
  int reloads;
};

class WordGameRestart : public ::testing::TestWithParam<Restart> {};

TEST_P(WordGameRestart, PlayAgainReloadsItsSceneWithoutAnAd) {
  const Restart& r = GetParam();
  // Declared before play so that it is destroyed after it: its destructor deletes the data folder
  // the engine was given.
  MovedScene data(r.shippedScene, r.standsIn);
  ScenePlay play(r.standsIn, 1, data.dir());
  auto ended = playToTheEnd(play, r.script);
  // playToTheEnd gives up after 60 words, so the panel has to be checked before its button is
  // clicked.
  ASSERT_TRUE(active(ended, "GameOverPanel"));
  auto dump = play.play("click Play again\nframes 1");
  EXPECT_EQ(dump["scene"], r.reloads);
  EXPECT_EQ(ScenePlay::events(dump, "load").back()["scene"], r.reloads);
  EXPECT_EQ(ScenePlay::events(dump, "interstitial").size(), 1u);  // only the game's own end
  // A fresh start from the scene data.
  EXPECT_FALSE(active(dump, "GameOverPanel"));
  EXPECT_EQ(script(dump, r.script)["WordIndex"], 0);
}

// MissingLetterElsewhere, for example, copies scene 5 to 09_moved.json and plays it as 9. Scene 5
// is still in the folder, so a control fixed to 5 would load it and fail the check for 9.
INSTANTIATE_TEST_SUITE_P(Games, WordGameRestart,
                         ::testing::Values(Restart{"PictureWords", 3, 3, "GameManager3", 3},
                                           Restart{"PictureWordsElsewhere", 3, 12, "GameManager3", 12},
                                           Restart{"HiddenWordsElsewhere", 4, 5, "GameManager4", 5},
                                           Restart{"MissingLetterElsewhere", 5, 9, "GameManager5", 9},
                                           Restart{"Scramble", 8, 8, "GameManager8", 8},
                                           Restart{"ScrambleElsewhereStillLoads8", 8, 13, "GameManager8", 8},
                                           Restart{"SpellingElsewhere", 9, 3, "GameManager9", 3}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace playroom::testing
