// SPDX-License-Identifier: GPL-3.0-or-later
// The coloring book's script on a tiny book: what a tap hits when a collider sits on a
// body's child or on an object without a sprite, a palette button without a color, and
// a shapes level of one shape.
#include <gtest/gtest.h>

#include "coloring/ColoringImages.h"
#include "platform/core/Scene.h"
#include "platform/parts/Button.h"
#include "platform/parts/Camera.h"
#include "platform/parts/Sprite.h"
#include "platform/parts/TextLabel.h"
#include "platform/services/Input.h"
#include "platform/engine/UISystem.h"
#include "support/TinyScene.h"

namespace playroom::testing {
namespace {

// One level with a painted body (its collider on a child), a collider without a
// sprite, two palette buttons (one without an image) and a single shape; the controls
// stand on canvases (screen space).
const char* kBook = R"({"objects": [
  {"name": "Cam", "pos": [0, 0, -10], "camera": {"orthographicSize": 5}},
  {"name": "Level", "active": false, "children": [
    {"name": "Toy", "pos": [-4, 0], "body": {"type": "static"}, "sprite": {"picture": "shape:rect", "size": [2, 2]},
     "children": [{"name": "Piece", "collider": {"shape": "box", "size": [2, 2]}}]},
    {"name": "Bare", "pos": [4, 0], "collider": {"shape": "box", "size": [2, 2]}},
    {"name": "Shapes", "children": [{"name": "Only", "sprite": {"picture": "shape:circle"}}]}
  ]},
  {"name": "Palette", "canvas": {}, "children": [
    {"name": "Red", "pos": [7, 4], "image": {"picture": "shape:circle", "color": [1, 0, 0, 1]}, "button": {}},
    {"name": "Blank", "pos": [7, 2], "button": {}}
  ]},
  {"name": "Sample", "canvas": {}, "pos": [7, -2], "image": {"picture": "shape:rect"}},
  {"name": "Menu", "canvas": {}, "children": [{"name": "Pictures", "children": [{"name": "Open", "pos": [0, 3], "button": {}}]},
                                {"name": "Home", "pos": [-7, 4], "button": {}}]},
  {"name": "Back", "canvas": {}, "pos": [-7, -4], "button": {}},
  {"name": "Next", "canvas": {}, "pos": [0, -4], "button": {}},
  {"name": "Names", "canvas": {}, "children": [{"name": "Label", "label": {"text": "first"}}]},
  {"name": "Book", "scripts": {"ColoringImages": {
    "buttonsContainer": "Palette", "PaintImagesContainer": "Menu/Pictures", "menuHomeBtn": "Menu/Home",
    "gameHomeBtn": "Back", "mainMenuPanle": "Menu", "nextButton": "Next", "colorSample": "Sample",
    "geometryShapes": "Level/Shapes", "shapeUITextNames": "Names/Label", "shapesNamePanel": "Names",
    "paintingLevels": ["Level"]}}}
]})";

class ColoringFixture : public ::testing::Test {
 protected:
  TinyScene book{{kBook}};
  void SetUp() override { book.frames(1); }
  ColoringImages& script() { return *book.engine().scene()->activeScriptsOf<ColoringImages>().at(0); }
  Button& button(const std::string& path) { return *book.object(path).get<Button>(); }
  // Press and release at a world point, one frame each, as a finger would.
  void tap(Vec3 world) {
    Vec2 screen = book.engine().scene()->mainCamera()->worldToScreen(world);
    book.engine().input().queuePointer({PointerEvent::Down, screen});
    book.frames(1);
    book.engine().input().queuePointer({PointerEvent::Up, screen});
    book.frames(1);
  }
  void click(Vec3 ui) {
    Vec2 screen = UISystem::uiToScreen({ui.x, ui.y});
    book.engine().input().queuePointer({PointerEvent::Down, screen});
    book.frames(1);
    book.engine().input().queuePointer({PointerEvent::Up, screen});
    book.frames(1);
  }
};

TEST_F(ColoringFixture, ATapOnABodysColliderPaintsTheBodysObject) {
  click(book.object("Menu/Pictures/Open").position());
  click(book.object("Palette/Red").position());
  tap({-4, 0, 0});
  EXPECT_EQ(book.object("Level/Toy").get<Sprite>()->color, (Color{1, 0, 0, 1}));
}

TEST_F(ColoringFixture, AHitWithoutASpritePaintsNothingAndPlayGoesOn) {
  click(book.object("Menu/Pictures/Open").position());
  click(book.object("Palette/Red").position());
  tap({4, 0, 0});
  tap({-4, 0, 0});  // the next tap still paints
  EXPECT_EQ(book.object("Level/Toy").get<Sprite>()->color, (Color{1, 0, 0, 1}));
}

TEST_F(ColoringFixture, APaletteButtonWithoutAnImagePicksNoColor) {
  click(book.object("Palette/Blank").position());
  EXPECT_FALSE(script().isPicked);
  EXPECT_EQ(script().selectedColor, Color::opaqueWhite());
}

TEST_F(ColoringFixture, WithOneShapeNextHidesAndShowsItAndNamesIt) {
  click(book.object("Menu/Pictures/Open").position());
  ASSERT_TRUE(book.object("Level/Shapes/Only").activeInScene());
  click(book.object("Next").position());
  EXPECT_TRUE(book.object("Level/Shapes/Only").activeInScene());
  EXPECT_EQ(script().currentShapeIndex(), 0);
  EXPECT_EQ(book.object("Names/Label").get<TextLabel>()->text, "Only");
}

}  // namespace
}  // namespace playroom::testing
