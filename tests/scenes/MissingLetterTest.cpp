// SPDX-License-Identifier: GPL-3.0-or-later
// Missing letter (scene 5, GameManager5): the shipped scene played to its end, and the
// hidden letter on a fixture whose word holds each of its letters twice.
#include <gtest/gtest.h>

#include <set>

#include "WordGames.h"
#include "platform/engine/Engine.h"
#include "platform/parts/Sprite.h"
#include "support/TinyScene.h"
#include "typing/words/GameManager5.h"

namespace playroom::testing {
namespace {
using namespace words;

const char* kGame = "GameManager5";
// Hidden and shown differ only in alpha, so a hidden tile keeps its place in the row but draws
// nothing. The comparison is exact: a tile faded part of the way matches neither colour.
const nlohmann::json kHidden = {1, 1, 1, 0};
const nlohmann::json kShown = {1, 1, 1, 1};

// Index of the one hidden tile of the current word; -1 unless exactly one is hidden
// and all the others are shown.
int hiddenTile(const nlohmann::json& dump) {
  // The index alone can't tell one hidden tile from two, as a later one overwrites it, so the
  // count decides. Shown, hidden, shown gives 1; two hidden tiles give a count of 2 and so -1.
  int hidden = -1, count = 0, i = 0;
  for (const auto& t : script(dump, kGame)["letterToType"]) {
    const auto& c = ScenePlay::object(dump, t)["color"];
    if (c == kHidden) hidden = i, ++count;
    else if (c != kShown) return -1;
    ++i;
  }
  return count == 1 ? hidden : -1;
}

TEST(MissingLetter, TwentyFinishedWordsEndTheGameWithOneAd) {
  ScenePlay play(5, 3);
  auto dump = play.play("frames 1");
  // Each pass starts from a dump in which a fresh word is up, so wordInt already counts that word:
  // 1 on the first pass, 20 on the last, with the panel still closed.
  for (int finished = 0; finished < 20; ++finished) {
    std::string w = currentWord(dump, kGame);
    SCOPED_TRACE(std::to_string(finished) + " " + w);
    int h = hiddenTile(dump);
    // Must stop the test here: a -1 cast to size_t below would make substr throw.
    ASSERT_GE(h, 0);
    EXPECT_EQ(script(dump, kGame)["lettersToGuess"], 1);
    EXPECT_EQ(script(dump, kGame)["wordInt"], finished + 1);
    EXPECT_FALSE(active(dump, "GameOverPanel"));
    // Only the hidden letter is typed, which relies on the tiles standing in the order of the
    // word's letters. With APPLE and h = 2 that is the second letter P alone.
    dump = play.play(typeEach(w.substr(static_cast<size_t>(h), 1)));
    EXPECT_EQ(script(dump, kGame)["lettersToGuess"], 0);
    for (const auto& t : script(dump, kGame)["letterToType"]) EXPECT_EQ(ScenePlay::object(dump, t)["color"], kShown);
    // Has to outlast the pause after a finished word, because the next pass reads the following
    // word from this dump.
    dump = play.play("wait 1.6");
  }
  EXPECT_TRUE(active(dump, "GameOverPanel"));
  EXPECT_FALSE(active(dump, "Photos"));
  EXPECT_FALSE(active(dump, "Words"));
  // A dump's events cover the whole run, not just the last call, so a second ad at any point would
  // show up here.
  EXPECT_EQ(ScenePlay::events(dump, "interstitial").size(), 1u);
  EXPECT_EQ(wordSounds(dump), 20u);
}

TEST(MissingLetter, TheDumpListsTheGameFieldsWithoutACursorCount) {
  ScenePlay play(5);
  auto dump = play.play("frames 1");
  const auto& gm = script(dump, kGame);
  EXPECT_TRUE(gm.contains("lettersToGuess"));
  EXPECT_TRUE(gm.contains("wordInt"));
  // letterIndex is the count that GameManager3 reports; here lettersToGuess does that work, and
  // the dump must not carry both.
  EXPECT_FALSE(gm.contains("letterIndex"));
  EXPECT_FALSE(gm.contains("borderStartPosition"));
}

// One word "ANNA": every letter of it also stands visibly elsewhere in the word.
const char* kAnnaScene = R"({"objects": [
  {"name": "Home", "button": {}}, {"name": "Panel", "active": false},
  {"name": "Pictures", "children": [{"name": "ANNA"}]},
  {"name": "Words", "children": [{"name": "ANNA", "sound": {"clip": "letters/a.wav"}, "children": [
    {"name": "A", "pos": [-3, 0], "sprite": {"picture": "glyph:A"}}, {"name": "N", "pos": [-1, 0], "sprite": {"picture": "glyph:N"}},
    {"name": "N", "pos": [1, 0], "sprite": {"picture": "glyph:N"}}, {"name": "A", "pos": [3, 0], "sprite": {"picture": "glyph:A"}}]}]},
  {"name": "KeyA", "button": {}, "children": [{"name": "Text", "label": {"text": "A"}}]},
  {"name": "KeyN", "button": {}, "children": [{"name": "Text", "label": {"text": "N"}}]},
  {"name": "GameManager", "scripts": {"GameManager5": {"aLetter": ["KeyA", "KeyN"], "homeButton": "Home",
    "allWords": "Words", "allPhotos": "Pictures", "gameOverPanel": "Panel"}}}]})";

// Plays the ANNA scene up to its first hidden letter. The game pointer is borrowed from the scene
// in t, so it is good only as long as t lives.
struct Anna {
  TinyScene t{{kAnnaScene}};
  GameManager5* game;
  explicit Anna(uint64_t seed) {
    // Reseeding comes before the first frame, so that the choice of the letter to hide follows
    // from the seed.
    t.engine().random().reseed(seed);
    t.frames(1);
    game = t.object("GameManager").get<GameManager5>();
  }
  // Gives -1 when no tile is hidden and the last index when several are; unlike hiddenTile it
  // doesn't check that there is just one.
  int hidden() const {
    int h = -1;
    for (size_t i = 0; i < game->letterToType.size(); ++i)
      if (game->letterToType[i]->get<Sprite>()->color == Color::transparentWhite()) h = static_cast<int>(i);
    return h;
  }
  // The word has only two different letters, so the one that isn't hidden is always on show: h = 1
  // is an N, and the "a" returned stands at 0 and 3. h must be a valid index.
  std::string other(int h) const { return game->letterToType[static_cast<size_t>(h)]->name() == "A" ? "n" : "a"; }
};

TEST(MissingLetter, OnlyTheHiddenOccurrenceMatchesWhereverItStands) {
  std::set<int> positions;
  // Tries seeds until each of the four places has been hidden once. The limit of 99 seeds ends the
  // loop if a place never comes up, and the comparison after it then fails.
  for (uint64_t seed = 1; positions.size() < 4 && seed < 100; ++seed) {
    Anna a(seed);
    int h = a.hidden();
    ASSERT_GE(h, 0);
    positions.insert(h);
    SCOPED_TRACE(h);
    a.t.engine().input().queueText(a.other(h));  // a letter that is only shown: nothing
    a.t.frames(1);
    EXPECT_EQ(a.game->lettersToGuess, 1);
    EXPECT_EQ(a.hidden(), h);
    // The same letter also stands in view elsewhere: for h = 1 an N is typed while tile 2 shows
    // one too. A match on the shown twin would leave tile 1 transparent, which the check for -1
    // catches.
    a.t.engine().input().queueText(a.game->letterToType[static_cast<size_t>(h)]->name());
    a.t.frames(1);
    EXPECT_EQ(a.game->lettersToGuess, 0);
    EXPECT_EQ(a.hidden(), -1);  // the hidden tile itself turned white
  }
  EXPECT_EQ(positions, (std::set<int>{0, 1, 2, 3}));  // first, last and in between
}

TEST(MissingLetter, AWordDrawnAgainHidesOneLetterAnew) {
  Anna a(5);
  int h = a.hidden();
  a.t.engine().input().queueText(a.game->letterToType[static_cast<size_t>(h)]->name());
  a.t.frames(100);  // the only word comes back
  // The word is the same object both times, so only this count tells that it was drawn a second
  // time.
  EXPECT_EQ(a.game->wordInt, 2);
  EXPECT_EQ(a.game->lettersToGuess, 1);
  // Counted by hand because hidden() would not notice a second transparent tile.
  int hiddenCount = 0;
  for (GameObject* t : a.game->letterToType) {
    Color c = t->get<Sprite>()->color;
    EXPECT_TRUE(c == Color::opaqueWhite() || c == Color::transparentWhite());
    hiddenCount += c == Color::transparentWhite();
  }
  EXPECT_EQ(hiddenCount, 1);
}

}  // namespace
}  // namespace playroom::testing
