// SPDX-License-Identifier: GPL-3.0-or-later
// The main menu played through the script interface.
#include <gtest/gtest.h>

#include "menu/MainMenu_Controller.h"
#include "platform/parts/Button.h"
#include "platform/core/Scene.h"
#include "platform/engine/UISystem.h"
#include "support/ScenePlay.h"

namespace playroom::testing {
namespace {

class MenuButtonTest : public ::testing::TestWithParam<int> {};

TEST_P(MenuButtonTest, OpensItsSceneThenRemovesTheBanner) {
  int n = GetParam();
  ScenePlay play(0);
  auto dump = play.play("click Games/Game" + std::to_string(n));
  ASSERT_EQ(dump["events"].size(), 2u);
  EXPECT_EQ(dump["events"][0]["type"], "load");
  EXPECT_EQ(dump["events"][0]["scene"], n);
  EXPECT_EQ(dump["events"][1]["type"], "removeBanner");
  bool built = play.engine().sceneExists(n);
  // A game not built yet leaves the child on the menu.
  EXPECT_EQ(dump["scene"], built ? n : 0);
}

INSTANTIATE_TEST_SUITE_P(EveryGame, MenuButtonTest, ::testing::Range(1, 16));

TEST(MenuScene, EveryGameButtonHasExactlyOneListener) {
  ScenePlay play(0);
  play.run("frames 1");
  auto menus = play.engine().scene()->activeScriptsOf<MainMenu_Controller>();
  ASSERT_EQ(menus.size(), 1u);
  for (GameObject* b : menus[0]->gameBtn) {
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->get<Button>()->listenerCount(), 1u) << b->path();
  }
}

// The window prepares the game a pointer moved onto or a finger pressed
// (Engine::expectLoad); not the one under the frame's middle before any pointer came,
// nor the one under a mouse resting where the window opened.
TEST(MenuScene, ExpectsTheGameAPointerMovedOntoOrPressed) {
  ScenePlay play(0);
  play.run("frames 3");
  EXPECT_FALSE(play.engine().expectedLoad()) << "no pointer came yet";
  struct Step {
    const char* what;
    PointerEvent::Kind kind;
    int game;      // whose button the pointer is on
    int expected;  // the game expected after it, or 0 for none
  };
  const Step steps[] = {{"first seen, resting where the window opened", PointerEvent::Move, 8, 0},
                        {"moved onto another game", PointerEvent::Move, 3, 3},
                        {"a press", PointerEvent::Down, 5, 5}};
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    GameObject* button = play.engine().scene()->find("Games/Game" + std::to_string(s.game));
    ASSERT_NE(button, nullptr);
    Vec3 p = button->position();
    play.engine().input().queuePointer({s.kind, UISystem::uiToScreen({p.x, p.y})});
    play.run("frames 1");
    EXPECT_EQ(play.engine().expectedLoad().value_or(0), s.expected);
  }
}

TEST(MenuScene, ButtonsCanBeFoundByTheirLabel) {
  ScenePlay play(0);
  auto dump = play.play("click ABC Board");
  EXPECT_EQ(dump["scene"], 2);
}

TEST(MenuScene, EscapeQuitsFromTheMenu) {
  ScenePlay play(0);
  EXPECT_EQ(play.run("frames 2\nkey escape\ndump\nframes 5"), 0);
  // The run ends with the quit: the commands after it are never reached.
  EXPECT_TRUE(play.dumps.empty());
  EXPECT_TRUE(play.engine().quitRequested());
  EXPECT_EQ(play.engine().time().frame(), 3u);
  ASSERT_EQ(play.engine().events().all().size(), 1u);
  EXPECT_EQ(play.engine().events().all()[0].type, "quit");
}

TEST(MenuScene, OtherKeysDoNotQuit) {
  ScenePlay play(0);
  auto dump = play.play("key space\ntype q");
  EXPECT_FALSE(dump["quit"]);
}

class EscapeInGameTest : public ::testing::TestWithParam<int> {};

TEST_P(EscapeInGameTest, DoesNothing) {
  ScenePlay play(GetParam());
  auto dump = play.play("key escape\nframes 3");
  EXPECT_FALSE(dump["quit"]);
  EXPECT_EQ(dump["scene"], GetParam());
  EXPECT_TRUE(dump["events"].empty());
}

INSTANTIATE_TEST_SUITE_P(AlphabetGames, EscapeInGameTest, ::testing::Values(1, 2));

TEST(MenuScene, ChoosingAGameAndComingHomeShowsTheMenuAgain) {
  ScenePlay play(0);
  auto dump = play.play("click Games/Game1\nclick HomeButton\nframes 2");
  EXPECT_EQ(dump["scene"], 0);
  const auto& e = dump["events"];
  ASSERT_EQ(e.size(), 4u);
  EXPECT_EQ(e[2]["type"], "load");
  EXPECT_EQ(e[2]["scene"], 0);
  EXPECT_EQ(e[3]["type"], "interstitial");
  // The menu starts afresh from its data: its buttons work again.
  auto again = play.play("click Games/Game2");
  EXPECT_EQ(again["scene"], 2);
}

}  // namespace
}  // namespace playroom::testing
