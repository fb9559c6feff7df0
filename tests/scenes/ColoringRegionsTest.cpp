// SPDX-License-Identifier: GPL-3.0-or-later
// Every region of every picture of the coloring book can be hit: a tap on its tap
// point paints that region and no other, through the real pointer, camera and
// colliders. Where shapes lie on each other, the one seen is the one painted.
#include <gtest/gtest.h>

#include "ColoringBook.h"
#include "platform/parts/Sprite.h"
#include "platform/parts/UIImage.h"

namespace playroom::testing::coloring {
namespace {

// Paints the regions one after another, each in the next palette color, and checks
// after every tap that exactly the regions tapped so far carry their paint.
void paintEveryRegion(ScenePlay& play, const std::vector<Region>& regions) {
  static const char* kPaints[] = {"Red", "Orange", "Yellow", "Lime", "Green", "Sky", "Blue", "Purple", "Pink", "Peach", "Brown", "Gray", "Black", "Teal"};
  std::vector<Color> expected(regions.size(), Color::opaqueWhite());
  for (size_t i = 0; i < regions.size(); ++i) {
    const char* paint = kPaints[i % std::size(kPaints)];
    ASSERT_EQ(play.run(std::string("click Tools/Palette/") + paint + "\n" + tapAt(regions[i].tap)), 0) << play.errors;
    expected[i] = object(play, std::string("Tools/Palette/") + paint).get<UIImage>()->color;
    for (size_t j = 0; j < regions.size(); ++j)
      ASSERT_EQ(regions[j].object->get<Sprite>()->color, expected[j])
          << "a tap on " << regions[i].object->path() << " changed " << regions[j].object->path();
  }
}

class EveryPicture : public ::testing::TestWithParam<std::string> {};

TEST_P(EveryPicture, EachRegionIsPaintedByATapOnIt) {
  ScenePlay play(kScene);
  ASSERT_EQ(play.run("frames 1\nclick MenuPanel/Pictures/" + GetParam()), 0) << play.errors;
  auto regions = regionsOf(object(play, "Levels/" + GetParam()));
  EXPECT_GE(regions.size(), 10u);
  paintEveryRegion(play, regions);
}

INSTANTIATE_TEST_SUITE_P(Pictures, EveryPicture, ::testing::ValuesIn(std::vector<std::string>(kLevels.begin() + 1, kLevels.end())),
                         [](const auto& info) { return info.param; });

TEST(EveryShape, EachRegionIsPaintedByATapOnIt) {
  ScenePlay play(kScene);
  ASSERT_EQ(play.run("frames 1\nclick MenuPanel/Pictures/Shapes"), 0) << play.errors;
  for (size_t i = 0; i < kShapes.size(); ++i) {
    SCOPED_TRACE(kShapes[i]);
    GameObject& shape = object(play, "Levels/Shapes/GeometryShapes/" + kShapes[i]);
    ASSERT_TRUE(shape.activeInScene());
    auto regions = regionsOf(shape);
    EXPECT_GE(regions.size(), 2u);
    paintEveryRegion(play, regions);
    ASSERT_EQ(play.run("click NextButton"), 0);
  }
}

}  // namespace
}  // namespace playroom::testing::coloring
