// SPDX-License-Identifier: GPL-3.0-or-later
// The cursor ring of the word games with a cursor (scenes 3, 4, 9): in play only while
// its word is, on the letter to type, and as big as the letter's slot; the scramble's,
// with no slots, no wider than the step between its letters.
#include <gtest/gtest.h>

#include "WordGames.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/parts/Sprite.h"

namespace playroom::testing {
namespace {
using namespace words;

struct Game {
  const char* name;
  int scene;
  const char* script;
  int words;  // words played through letter by letter
};

const Game kGames[] = {
    {"PictureWords", 3, "GameManager3", 26},  // the whole list, UNICORN and its like included
    {"HiddenWords", 4, "GameManager4", 6},
    {"Spelling", 9, "GameManager9", 6},
};

class CursorRing : public ::testing::TestWithParam<Game> {};

TEST_P(CursorRing, StartsOnTheFirstLetterAndLeavesWithAFinishedWord) {
  const Game& g = GetParam();
  ScenePlay play(g.scene, 3);
  auto dump = play.play("frames 1");
  for (int n = 0; n < g.words; ++n) {
    std::string w = currentWord(dump, g.script);
    SCOPED_TRACE(std::to_string(n) + " " + w);
    const auto& first = script(dump, g.script)["letterToType"][0];
    ASSERT_TRUE(shown(dump, "CursorBox"));
    EXPECT_EQ(ScenePlay::object(dump, "CursorBox")["pos"][0], ScenePlay::object(dump, first)["pos"][0]);
    dump = play.play(typeEach(w.substr(0, w.size() - 1)));
    EXPECT_TRUE(shown(dump, "CursorBox")) << "one letter to go";
    dump = play.play(typeEach(w.substr(w.size() - 1)));
    // Past the last letter the ring would stand beyond the word, off the screen after a long one.
    EXPECT_FALSE(shown(dump, "CursorBox"));
    dump = play.play("wait 1.6");
  }
}

INSTANTIATE_TEST_SUITE_P(Games, CursorRing, ::testing::ValuesIn(kGames), [](const auto& info) { return info.param.name; });

class CursorRingAtTheEnd : public ::testing::TestWithParam<Game> {};

TEST_P(CursorRingAtTheEnd, IsOutOfPlayOnceTheGameOverPanelShows) {
  const Game& g = GetParam();
  ScenePlay play(g.scene, 5);
  auto dump = playToTheEnd(play, g.script);
  ASSERT_TRUE(active(dump, "GameOverPanel"));
  EXPECT_FALSE(shown(dump, "CursorBox"));
  // Spelling and the scramble go on behind their panels; the next word brings no ring back.
  dump = play.play(typeEach(currentWord(dump, g.script)) + "wait 1.6");
  EXPECT_FALSE(shown(dump, "CursorBox"));
}

INSTANTIATE_TEST_SUITE_P(Games, CursorRingAtTheEnd,
                         ::testing::Values(kGames[0], kGames[1], kGames[2], Game{"Scramble", 8, "GameManager8", 0}),
                         [](const auto& info) { return info.param.name; });

struct Slotted {
  const char* name;
  int scene;
  const char* pictures;  // the container whose pictures hold the slots
  const char* script;
};

class CursorRingSlot : public ::testing::TestWithParam<Slotted> {};

TEST_P(CursorRingSlot, FitsInsideTheSlotOfTheLetterToType) {
  const Slotted& g = GetParam();
  ScenePlay play(g.scene);
  auto dump = play.play("frames 1");
  Scene& scene = *play.engine().scene();
  GameObject* ring = scene.find("CursorBox");
  GameObject* slot = scene.find(std::string(g.pictures) + "/" + currentWord(dump, g.script) + "/Slot1");
  ASSERT_TRUE(ring && slot);
  const Sprite* r = ring->get<Sprite>();
  const Sprite* s = slot->get<Sprite>();
  ASSERT_TRUE(r && s);
  EXPECT_FLOAT_EQ(ring->position().x, slot->position().x);
  EXPECT_FLOAT_EQ(ring->position().y, slot->position().y);
  EXPECT_LE(r->picture.size.x, s->picture.size.x);
  EXPECT_LE(r->picture.size.y, s->picture.size.y);
}

INSTANTIATE_TEST_SUITE_P(Games, CursorRingSlot,
                         ::testing::Values(Slotted{"HiddenWords", 4, "Photos", "GameManager4"},
                                           Slotted{"Spelling", 9, "Spellings", "GameManager9"}),
                         [](const auto& info) { return info.param.name; });

// A ring wider than the step reaches over the next letter and hides part of it.
TEST(CursorRingScramble, IsNoWiderThanTheStepBetweenLetters) {
  ScenePlay play(8);
  auto dump = play.play("frames 1");
  Scene& scene = *play.engine().scene();
  GameObject* ring = scene.find("CursorBox");
  GameObject* word = scene.find("Words/" + currentWord(dump, "GameManager8"));
  ASSERT_TRUE(ring && word && word->children().size() >= 2);
  const Sprite* r = ring->get<Sprite>();
  ASSERT_TRUE(r);
  float step = word->children()[1]->position().x - word->children()[0]->position().x;
  EXPECT_EQ(ring->position().x, word->children()[0]->position().x);
  EXPECT_LE(r->picture.size.x, step);
}

}  // namespace
}  // namespace playroom::testing
