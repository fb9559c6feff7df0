// SPDX-License-Identifier: GPL-3.0-or-later
// The next-word draw of the random word games on a two-word fixture: every word of the
// list can come next, the last one included, and the word just played can come again.
#include <gtest/gtest.h>

#include <set>

#include "platform/engine/Engine.h"
#include "support/TinyScene.h"
#include "typing/WordTypingGame.h"

namespace playroom::testing {
namespace {

struct DrawCase {
  const char* name;
  const char* script;
  std::string fields;  // the game's own fields beyond keys, words and home
  std::string extra;   // other objects the game needs
};

// Words "A" and "B", one tile each at x = -6 (the cursor start of the picture games).
std::string twoWordScene(const DrawCase& c) {
  auto word = [](const char* n) {
    return std::string(R"({"name": ")") + n + R"(", "sound": {"clip": "letters/a.wav"}, "children": [{"name": ")" + n +
           R"(", "pos": [-6, 0], "sprite": {"picture": "glyph:A"}, "sound": {"clip": "letters/a.wav"}}]})";
  };
  auto key = [](const char* n) {
    return std::string(R"({"name": "Key)") + n + R"(", "button": {}, "children": [{"name": "Text", "label": {"text": ")" + n + R"("}}]})";
  };
  return R"({"objects": [
    {"name": "CursorBox"}, {"name": "Home", "button": {}}, {"name": "Panel", "active": false},
    {"name": "Pictures", "children": [{"name": "A"}, {"name": "B"}]},
    {"name": "Words", "children": [)" + word("A") + "," + word("B") + "]}," + key("A") + "," + key("B") + c.extra +
         R"(, {"name": "GameManager", "scripts": {")" + c.script + R"(": {"aLetter": ["KeyA", "KeyB"], "homeButton": "Home",
      "borderBox": "CursorBox", "allWords": "Words")" + c.fields + "}}}]}";
}

class WordDraw : public ::testing::TestWithParam<DrawCase> {};

TEST_P(WordDraw, EveryWordCanComeNextAndTheSameOneAgain) {
  TinyScene t({twoWordScene(GetParam())});
  t.frames(1);
  auto* game = t.object("GameManager").get<WordTypingGame>();
  ASSERT_NE(game, nullptr);
  std::set<int> drawn;
  bool repeated = false;
  for (int i = 0; i < 16; ++i) {
    int before = game->WordIndex;
    t.engine().input().queueText(before == 0 ? "a" : "b");
    t.frames(100);  // past the routine's waits
    drawn.insert(game->WordIndex);
    repeated = repeated || game->WordIndex == before;
    EXPECT_EQ(game->wordGO, &t.object(game->WordIndex == 0 ? "Words/A" : "Words/B"));
  }
  EXPECT_EQ(drawn, (std::set<int>{0, 1}));
  EXPECT_TRUE(repeated);
}

INSTANTIATE_TEST_SUITE_P(Games, WordDraw,
                         ::testing::Values(DrawCase{"HiddenWords", "GameManager4",
                                                    R"(, "allPhotos": "Pictures", "gameOverPanel": "Panel")", ""},
                                           DrawCase{"MissingLetter", "GameManager5",
                                                    R"(, "allPhotos": "Pictures", "gameOverPanel": "Panel")", ""},
                                           DrawCase{"Scramble", "GameManager8",
                                                    R"(, "allScrambles": "Pictures", "startPanel": "Panel", "gameoverPanel": "Panel")",
                                                    R"(, {"name": "Clock", "scripts": {"Timer": {}}})"},
                                           DrawCase{"Spelling", "GameManager9",
                                                    R"(, "allSpellings": "Pictures", "gameOverPanel": "Panel")", ""},
                                           DrawCase{"Race", "GameManager10",
                                                    R"(, "startPanel": "Panel", "carRed": "Panel", "carGreen": "Panel", "gameOverPanel": "Panel")",
                                                    ""}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace playroom::testing
