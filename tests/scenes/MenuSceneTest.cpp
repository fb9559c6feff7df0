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
  ASSERT_EQ(ScenePlay::withoutVoice(dump).size(), 2u);
  EXPECT_EQ(ScenePlay::withoutVoice(dump)[0]["type"], "load");
  EXPECT_EQ(ScenePlay::withoutVoice(dump)[0]["scene"], n);
  EXPECT_EQ(ScenePlay::withoutVoice(dump)[1]["type"], "removeBanner");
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

// The menu says which game's button the pointer is on (Engine::setPointedScene), each
// frame a pointer came; nothing before any pointer came (its position a guess then).
TEST(MenuScene, SaysWhichGameThePointerIsOn) {
  ScenePlay play(0);
  play.run("frames 3");
  EXPECT_FALSE(play.engine().pointedScene()) << "no pointer came yet";
  struct Step {
    const char* what;
    PointerEvent::Kind kind;
    int game;     // whose button the pointer is put on (0: the frame's corner, on none)
    int pointed;  // the game said after it, or 0 for none
  };
  const Step steps[] = {{"first seen, resting where the window opened", PointerEvent::Move, 8, 8},
                        {"moved onto another game", PointerEvent::Move, 3, 3},
                        {"moved off every button", PointerEvent::Move, 0, 0},
                        {"a press", PointerEvent::Down, 5, 5}};
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    Vec2 at{-7.9f, 4.9f};
    if (s.game) {
      GameObject* button = play.engine().scene()->find("Games/Game" + std::to_string(s.game));
      ASSERT_NE(button, nullptr);
      at = {button->position().x, button->position().y};
    }
    play.engine().input().queuePointer({s.kind, UISystem::uiToScreen(at)});
    play.run("frames 1");
    EXPECT_EQ(play.engine().pointedScene().value_or(0), s.pointed);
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

// A browser page has nothing to quit to: escape there leaves the menu playing.
TEST(MenuScene, EscapeInAPageDoesNothing) {
  ScenePlay play(0, 1, PLAYROOM_DATA_DIR, false);
  auto dump = play.play("frames 2\nkey escape\nframes 3");
  EXPECT_FALSE(dump["quit"]);
  EXPECT_TRUE(dump["events"].empty());
  dump = play.play("click Games/Game3");
  EXPECT_EQ(dump["scene"], 3);
}

// A page fetches a game's files when it is first opened: the menu plays on until they
// are there, and a game whose files cannot come (offline) leaves the child on the menu.
TEST(MenuScene, AGameOpensOnceItsFilesAreThere) {
  ScenePlay play(0);
  Engine::SceneFiles files = Engine::SceneFiles::Coming;
  std::vector<int> asked;
  play.engine().sceneFiles = [&](int scene) {
    asked.push_back(scene);
    return files;
  };
  auto dump = play.play("click Games/Game3\nframes 3");
  EXPECT_EQ(dump["scene"], 0) << "files still coming";
  // Asked at the end of the frame the click ended, and of each frame after.
  EXPECT_EQ(asked, std::vector<int>({3, 3, 3, 3}));
  files = Engine::SceneFiles::Ready;
  dump = play.play("frames 1");
  EXPECT_EQ(dump["scene"], 3);
  files = Engine::SceneFiles::Unavailable;
  dump = play.play("click HomeButton\nframes 3");
  EXPECT_EQ(dump["scene"], 3) << "the request is dropped, not kept";
  files = Engine::SceneFiles::Ready;
  dump = play.play("frames 2");
  EXPECT_EQ(dump["scene"], 3);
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
  EXPECT_TRUE(ScenePlay::withoutVoice(dump).empty());
}

INSTANTIATE_TEST_SUITE_P(AlphabetGames, EscapeInGameTest, ::testing::Values(1, 2));

TEST(MenuScene, ChoosingAGameAndComingHomeShowsTheMenuAgain) {
  ScenePlay play(0);
  auto dump = play.play("click Games/Game1\nclick HomeButton\nframes 2");
  EXPECT_EQ(dump["scene"], 0);
  const auto& e = ScenePlay::withoutVoice(dump);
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
