// SPDX-License-Identifier: GPL-3.0-or-later
// The coloring book (scene 14) played through the script interface: painting, the
// picture menu, the shapes level and the two home controls.
#include <gtest/gtest.h>

#include "ColoringBook.h"
#include "coloring/ColoringImages.h"
#include "coloring/ZoomPan.h"
#include "platform/core/Scene.h"
#include "platform/parts/Button.h"
#include "platform/parts/Sprite.h"
#include "platform/parts/TextLabel.h"
#include "platform/parts/UIImage.h"

namespace playroom::testing::coloring {
namespace {

constexpr Color kWhite = Color::opaqueWhite();
const std::string kHouse = "Levels/House/";

class ColoringBook : public ::testing::Test {
 protected:
  ScenePlay play{kScene};
  ColoringImages& book() { return *play.engine().scene()->activeScriptsOf<ColoringImages>().at(0); }
  void run(const std::string& lines) { ASSERT_EQ(play.run(lines), 0) << play.errors; }
  // The house, opened from the picture menu, and the place of each of its regions.
  std::vector<Region> openHouse() {
    run("frames 1\nclick MenuPanel/Pictures/House");
    return regionsOf(object(play, "Levels/House"));
  }
  Region region(const std::vector<Region>& all, const std::string& name) {
    for (const Region& r : all)
      if (r.object->name() == name) return r;
    throw std::runtime_error("no region " + name);
  }
  Color red() { return object(play, "Tools/Palette/Red").get<UIImage>()->color; }
};

TEST_F(ColoringBook, OpensOnThePictureMenuWithEveryLevelHidden) {
  run("frames 1");
  EXPECT_TRUE(object(play, "MenuPanel").activeInScene());
  for (const std::string& level : kLevels) EXPECT_FALSE(object(play, "Levels/" + level).activeSelf()) << level;
  EXPECT_EQ(book().paintImages.size(), kLevels.size());
  EXPECT_EQ(book().colorButton.size(), 15u);
  EXPECT_FALSE(book().isPicked);
  EXPECT_EQ(ColoringImages::instace, &book());
  EXPECT_EQ(ZoomPan::instance, play.engine().scene()->activeScriptsOf<ZoomPan>().at(0));
}

TEST_F(ColoringBook, NothingIsPaintedBeforeAColorIsPicked) {
  auto regions = openHouse();
  Region roof = region(regions, "roof");
  run(tapAt(roof.tap));
  EXPECT_EQ(spriteColor(play, kHouse + "roof"), kWhite);
  // The same tap paints once a color is picked.
  run("click Tools/Palette/Red\n" + tapAt(roof.tap));
  EXPECT_EQ(spriteColor(play, kHouse + "roof"), red());
}

TEST_F(ColoringBook, PickingAColorShowsItInTheSample) {
  run("frames 1\nclick MenuPanel/Pictures/Cat\nclick Tools/Palette/Blue");
  Color blue = object(play, "Tools/Palette/Blue").get<UIImage>()->color;
  EXPECT_EQ(book().selectedColor, blue);
  EXPECT_EQ(object(play, "Tools/ColorSample").get<UIImage>()->color, blue);
  EXPECT_TRUE(book().isPicked);
}

TEST_F(ColoringBook, ATapPaintsOnlyTheRegionUnderIt) {
  auto regions = openHouse();
  run("click Tools/Palette/Red\n" + tapAt(region(regions, "door").tap));
  for (const Region& r : regions) EXPECT_EQ(r.object->get<Sprite>()->color, r.object->name() == "door" ? red() : kWhite) << r.object->name();
}

TEST_F(ColoringBook, ATapOutsideThePicturePaintsNothing) {
  auto regions = openHouse();
  run("click Tools/Palette/Red\n" + tapAt({3.95f, 0}));  // between the picture and the tool strip
  for (const Region& r : regions) EXPECT_EQ(r.object->get<Sprite>()->color, kWhite) << r.object->name();
}

// Zoomed in, the picture reaches under the tool strip: a tap on a paint button picks
// its color and paints nothing, whatever region lies beneath the button.
TEST_F(ColoringBook, ATapOnAPaintButtonPaintsNothingUnderIt) {
  auto regions = openHouse();
  run("click Tools/Palette/Red");
  for (int i = 0; i < 3; ++i) {
    run("click Tools/ZoomButton");
    for (const char* swatch : {"Tools/Palette/Blue", "Tools/Palette/Green", "Tools/Palette/Red"}) run(std::string("click ") + swatch);
  }
  for (const Region& r : regions) EXPECT_EQ(r.object->get<Sprite>()->color, kWhite) << r.object->name();
  // The press decides: a tap on the picture still paints.
  run(tapAt(region(regions, "door").tap));
  EXPECT_EQ(spriteColor(play, kHouse + "door"), red());
}

struct Move {
  const char* name;
  float dxPx, dyPx;  // from the press to the release, in pixels of the 1280x800 frame
  bool paints;
};
void PrintTo(const Move& m, std::ostream* os) { *os << m.name; }

class ColoringRelease : public ColoringBook, public ::testing::WithParamInterface<Move> {};

// A release counts as a drag when it moved from its press by more than a few pixels
// along either axis; a fingertip's wobble is still a tap.
TEST_P(ColoringRelease, PaintsOnlyWhenItIsATap) {
  const Move& m = GetParam();
  auto regions = openHouse();
  Vec2 from = region(regions, "wall").tap;
  constexpr float kUnitsPerPixel = 10.0f / 800;  // the full view
  Vec2 to{from.x + m.dxPx * kUnitsPerPixel, from.y - m.dyPx * kUnitsPerPixel};
  run("click Tools/Palette/Green\n" + dragFrom(from, to));
  EXPECT_EQ(book().lastReleaseWasDrag(), !m.paints);
  EXPECT_EQ(spriteColor(play, kHouse + "wall") != kWhite, m.paints);
}

INSTANTIATE_TEST_SUITE_P(Moves, ColoringRelease,
                         ::testing::Values(Move{"Still", 0, 0, true}, Move{"JitterTwoPixels", 2, -2, true},
                                           Move{"JitterFivePixels", 5, 5, true}, Move{"AlongX", 30, 0, false},
                                           Move{"AlongY", 0, 30, false}, Move{"Diagonal", 20, 20, false},
                                           Move{"JustPastTheToleranceInX", 7, 0, false}),
                         [](const auto& info) { return info.param.name; });

TEST_F(ColoringBook, ShapesOpenWithTheNamePanelAndTheNextButton) {
  run("frames 1\nclick MenuPanel/Pictures/Shapes");
  EXPECT_TRUE(object(play, "NamePanel").activeInScene());
  EXPECT_TRUE(object(play, "NextButton").activeInScene());
  EXPECT_FALSE(object(play, "MenuPanel").activeSelf());
  EXPECT_TRUE(object(play, "Levels/Shapes/GeometryShapes/Circle").activeInScene());
  for (size_t i = 1; i < kShapes.size(); ++i) EXPECT_FALSE(object(play, "Levels/Shapes/GeometryShapes/" + kShapes[i]).activeSelf());
}

TEST_F(ColoringBook, AnyOtherPictureHidesTheNamePanelAndTheNextButton) {
  run("frames 1\nclick MenuPanel/Pictures/Shapes\nclick Tools/BackButton\nclick MenuPanel/Pictures/Rocket");
  EXPECT_FALSE(object(play, "NamePanel").activeSelf());
  EXPECT_FALSE(object(play, "NextButton").activeSelf());
  EXPECT_TRUE(object(play, "Levels/Rocket").activeInScene());
}

TEST_F(ColoringBook, NextStepsThroughTheShapesInOrderAndWraps) {
  run("frames 1\nclick MenuPanel/Pictures/Shapes");
  auto& name = *object(play, "NamePanel/ShapeName").get<TextLabel>();
  EXPECT_EQ(name.text, "Circle");  // the scene's own text until the first step
  for (size_t step = 1; step <= kShapes.size(); ++step) {
    run("click NextButton");
    const std::string& shown = kShapes[step % kShapes.size()];
    EXPECT_EQ(name.text, shown);
    EXPECT_EQ(book().currentShapeIndex(), static_cast<int>(step % kShapes.size()));
    for (const std::string& s : kShapes) EXPECT_EQ(object(play, "Levels/Shapes/GeometryShapes/" + s).activeInScene(), s == shown) << s;
  }
}

TEST_F(ColoringBook, TheShapeShownSurvivesAReturnToTheMenu) {
  run("frames 1\nclick MenuPanel/Pictures/Shapes\nclick NextButton\nclick NextButton\nclick Tools/BackButton\nclick MenuPanel/Pictures/Shapes");
  EXPECT_TRUE(object(play, "Levels/Shapes/GeometryShapes/Triangle").activeInScene());
  EXPECT_EQ(object(play, "NamePanel/ShapeName").get<TextLabel>()->text, "Triangle");
}

TEST_F(ColoringBook, GoingBackToThePicturesAsksForAnAdAndStaysInTheScene) {
  auto regions = openHouse();
  run("click Tools/Palette/Red\n" + tapAt(region(regions, "roof").tap) + "click Tools/BackButton\nframes 2");
  auto dump = play.play("frames 1");
  EXPECT_EQ(dump["scene"], kScene);
  EXPECT_TRUE(ScenePlay::events(dump, "load").empty());
  EXPECT_EQ(ScenePlay::events(dump, "interstitial").size(), 1u);
  EXPECT_TRUE(object(play, "MenuPanel").activeInScene());
  EXPECT_FALSE(object(play, "Levels/House").activeSelf());
  // The color is reset, the painted region keeps its paint.
  EXPECT_FALSE(book().isPicked);
  EXPECT_EQ(book().selectedColor, kWhite);
  EXPECT_EQ(object(play, "Tools/ColorSample").get<UIImage>()->color, kWhite);
  run("click MenuPanel/Pictures/House\n" + tapAt(region(regions, "wall").tap));
  EXPECT_EQ(spriteColor(play, kHouse + "roof"), red());
  EXPECT_EQ(spriteColor(play, kHouse + "wall"), kWhite);  // unpicked again: no paint
}

TEST_F(ColoringBook, EachReturnToThePicturesAsksForItsOwnAd) {
  run("frames 1\nclick MenuPanel/Pictures/Car\nclick Tools/BackButton\nclick MenuPanel/Pictures/Cat\nclick Tools/BackButton");
  auto dump = play.play("frames 1");
  EXPECT_EQ(ScenePlay::events(dump, "interstitial").size(), 2u);
}

TEST_F(ColoringBook, AfterLeavingTheShapesTheNextButtonOnlyHidesItself) {
  run("frames 1\nclick MenuPanel/Pictures/Shapes\nclick Tools/BackButton");
  ASSERT_TRUE(object(play, "NextButton").activeSelf());  // the home control leaves it alone
  ASSERT_FALSE(object(play, "NamePanel").activeSelf());
  // The menu lies over it, so its click is delivered by hand, as a child's tap would
  // be if the button showed above the menu.
  object(play, "NextButton").get<Button>()->click();
  EXPECT_FALSE(object(play, "NextButton").activeSelf());
  EXPECT_EQ(book().currentShapeIndex(), 0);
  EXPECT_EQ(object(play, "NamePanel/ShapeName").get<TextLabel>()->text, "Circle");
}

TEST_F(ColoringBook, TheMenuHomeGoesToTheMainMenuThenAsksForAnAd) {
  auto dump = play.play("frames 1\nclick MenuPanel/HomeButton");
  auto e = ScenePlay::withoutVoice(dump);
  ASSERT_EQ(e.size(), 2u);
  EXPECT_EQ(e[0]["type"], "load");
  EXPECT_EQ(e[0]["scene"], 0);
  EXPECT_EQ(e[1]["type"], "interstitial");
  EXPECT_EQ(dump["scene"], 0);
}

TEST_F(ColoringBook, TheMainMenuOpensTheBook) {
  ScenePlay menu(0);
  auto dump = menu.play("click Coloring\nframes 1");
  EXPECT_EQ(dump["scene"], kScene);
}

}  // namespace
}  // namespace playroom::testing::coloring
