// SPDX-License-Identifier: GPL-3.0-or-later
// The window's event pump, on SDL's dummy video driver: events pushed into SDL's queue
// must reach the engine's input as a child's taps, keys and typing.
#include "platform/window/GameWindow.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "RenderTestSupport.h"
#include "platform/services/Input.h"

namespace playroom {
namespace {

using playroom::testing::TestWorld;

// Drives a window through SDL's event queue and reads the outcome from the engine's input. The
// helpers push raw mouse and key events; pump() hands the queue to the window, starts an input
// frame and returns the input for the checks. Window and engine last for a whole test, so a key or
// button pushed down stays held over later pumps until something releases it.
class GameWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The final 0 keeps a driver already set in the environment.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    WindowOptions o;
    o.width = 1600;  // wider than 16:10: bars of 160 px left and right
    o.height = 800;
    o.renderer = "software";
    std::string error;
    ASSERT_TRUE(window_.open(o, world_.engine->assets(), &error)) << error;
    // Opening a window can queue events of its own; dropping them leaves each test with just what
    // it pushes.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  }

  void mouse(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.windowID = SDL_GetWindowID(window_.sdlWindow());
    e.button.which = which;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    SDL_PushEvent(&e);
  }
  void key(Uint32 type, SDL_Keycode sym) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = sym;
    SDL_PushEvent(&e);
  }
  // The queue is pumped before beginFrame(), so that the events count in the very frame the caller
  // reads next.
  Input& pump() {
    EXPECT_TRUE(window_.pumpEvents(*world_.engine));
    world_.engine->input().beginFrame();
    return world_.engine->input();
  }

  // Declared before the window, so the engine and its assets outlive the window opened on them.
  TestWorld world_{"window"};
  GameWindow window_;
};

TEST_F(GameWindowTest, MouseTapsArriveInTheGameFrame) {
  struct Case {
    int x, y;
    Vec2 reference;
  };
  // The frame fits at scale 800 / 800 = 1 behind a bar of 160 px, so x 480 becomes 480 - 160 = 320
  // and y stays as it is.
  const Case cases[] = {{800, 400, {640, 400}}, {160, 0, {0, 0}}, {1440, 800, {1280, 800}}, {480, 200, {320, 200}}};
  for (const Case& c : cases) {
    mouse(SDL_MOUSEBUTTONDOWN, c.x, c.y);
    Input& in = pump();
    EXPECT_TRUE(in.pointerPressed());
    EXPECT_NEAR(in.pointerPosition().x, c.reference.x, 0.01);
    EXPECT_NEAR(in.pointerPosition().y, c.reference.y, 0.01);
    mouse(SDL_MOUSEBUTTONUP, c.x, c.y);
    EXPECT_TRUE(pump().pointerReleased());
  }
}

TEST_F(GameWindowTest, MouseCopiesOfTouchesAreIgnored) {
  // SDL gives this id to mouse events it makes from touches. The finger event already brings the
  // same tap, so taking both would count it twice.
  mouse(SDL_MOUSEBUTTONDOWN, 800, 400, SDL_TOUCH_MOUSEID);
  EXPECT_FALSE(pump().pointerPressed());
}

TEST_F(GameWindowTest, FirstFingerIsThePointerAndEveryFingerATouch) {
  auto finger = [&](Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    SDL_PushEvent(&e);
  };
  // Finger positions are fractions of the window: 0.5 * 1600 = 800, less the bar of 160, gives
  // 640.
  finger(SDL_FINGERDOWN, 77, 0.5f, 0.5f);
  finger(SDL_FINGERDOWN, 91, 0.1f, 0.0f);
  Input& in = pump();
  EXPECT_TRUE(in.pointerPressed());
  EXPECT_NEAR(in.pointerPosition().x, 640, 0.01);
  ASSERT_EQ(in.touches().size(), 2u);
  EXPECT_NE(in.touches()[0].fingerId, in.touches()[1].fingerId);
  EXPECT_NEAR(in.touches()[1].pos.x, 0, 0.01);  // 0.1 of 1600 is the bar's edge

  finger(SDL_FINGERUP, 91, 0.1f, 0.0f);
  EXPECT_FALSE(pump().pointerReleased()) << "the second finger is not the pointer";
  finger(SDL_FINGERUP, 77, 0.5f, 0.5f);
  EXPECT_TRUE(pump().pointerReleased());
}

// Down and up between two frames: the menu must still see escape held, and quit.
TEST_F(GameWindowTest, AQuickKeyTapIsHeldForOneFrame) {
  key(SDL_KEYDOWN, SDLK_ESCAPE);
  key(SDL_KEYUP, SDLK_ESCAPE);
  EXPECT_TRUE(pump().keyHeld("escape"));
  EXPECT_FALSE(pump().keyHeld("escape"));
}

TEST_F(GameWindowTest, KeysTextFocusAndQuit) {
  key(SDL_KEYDOWN, SDLK_SPACE);
  key(SDL_KEYDOWN, SDLK_ESCAPE);
  key(SDL_KEYDOWN, SDLK_a);
  SDL_Event text{};
  text.type = SDL_TEXTINPUT;
  SDL_strlcpy(text.text.text, "a\xC3\xA9", sizeof text.text.text);
  SDL_PushEvent(&text);
  Input& in = pump();
  for (const char* name : {"space", "escape", "a"}) EXPECT_TRUE(in.keyHeld(name)) << name;
  EXPECT_EQ(in.typedText(), "a\xC3\xA9");

  key(SDL_KEYUP, SDLK_SPACE);
  EXPECT_FALSE(pump().keyHeld("space"));

  // Escape is still down from the first pump; with the button held too, losing focus has both a
  // key and the pointer to let go.
  mouse(SDL_MOUSEBUTTONDOWN, 800, 400);
  ASSERT_TRUE(pump().pointerHeld());
  SDL_Event focus{};
  focus.type = SDL_WINDOWEVENT;
  focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  SDL_PushEvent(&focus);
  Input& after = pump();
  EXPECT_FALSE(after.keyHeld("escape")) << "nothing stays held when the window loses focus";
  EXPECT_FALSE(after.pointerHeld());

  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  // Called directly because pump() expects true, and a quit is reported as false.
  EXPECT_FALSE(window_.pumpEvents(*world_.engine));
}

TEST_F(GameWindowTest, PresentsWithoutAScene) {
  window_.present(*world_.engine);  // the engine has loaded nothing yet
  EXPECT_TRUE(window_.softwareRendering());
}

}  // namespace
}  // namespace playroom
