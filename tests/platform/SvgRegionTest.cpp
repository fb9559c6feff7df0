// SPDX-License-Identifier: GPL-3.0-or-later
// The SVG subset of coloring regions: outlines read from path data (every command,
// absolute and relative) and shape elements, the refusals, and the colliders and
// placement a region gets in a scene.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/ConvexPieces.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/ImageFiles.h"
#include "platform/vector/SvgRegion.h"
#include "support/LoadError.h"
#include "support/TinyScene.h"

namespace playroom::svg {
namespace {

std::string doc(const std::string& body) {
  return R"(<?xml version="1.0"?><!-- test art --><svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100">)" + body +
         "</svg>";
}

// The area of the region's outline in document units (flattened finely).
double areaOf(const SvgRegion& r) {
  Polygon p;
  for (Vec2 v : r.corners({100, 100}, 0.001)) p.push_back(v);
  return std::fabs(twiceSignedArea(p)) / 2;
}

TEST(SvgRegion, ReadsEveryOutlineFormItSupports) {
  const double pi = 3.14159265358979;
  struct Case {
    const char* name;
    const char* element;
    double area;
  };
  const Case cases[] = {
      {"absolute lines", R"(<path id="r" d="M10 10 L30 10 L30 30 L10 30 Z"/>)", 400},
      {"relative lines", R"(<path id="r" d="m10 10 l20 0 l0 20 l-20 0 z"/>)", 400},
      {"horizontal and vertical", R"(<path id="r" d="M10 10 H30 V30 h-20 v-20 Z"/>)", 400},
      {"implicit lines after a move", R"(<path id="r" d="M10,10 30,10 30,30 10,30z"/>)", 400},
      {"packed numbers", R"(<path id="r" d="M10-10L30-10 30 10 10 10Z" />)", 400},
      // A quarter disc: lines and one cubic quarter of a circle of radius 20.
      {"cubic", R"(<path id="r" d="M0 0 L20 0 C20 11.045695 11.045695 20 0 20 Z"/>)", pi * 400 / 4},
      {"relative cubic and its smooth twin",
       R"(<path id="r" d="M20 0 c0 11.045695 -8.954305 20 -20 20 s-20 -8.954305 -20 -20 L20 0 Z"/>)", pi * 400 / 2},
      // A parabola segment: two thirds of its box.
      {"quadratic", R"(<path id="r" d="M0 0 Q10 20 20 0 Z"/>)", 20.0 * 10 * 2 / 3},
      // A wave over a box: its two lobes, one out and one in, cancel.
      {"quadratic and smooth quadratic", R"(<path id="r" d="M0 0 q10 20 20 0 t20 0 L40 -30 L0 -30 Z"/>)", 1200},
      {"polygon", R"(<polygon id="r" points="0,0 40,0 0,30"/>)", 600},
      {"rect", R"(<rect id="r" x="5" y="5" width="10" height="30"/>)", 300},
      {"circle", R"(<circle id="r" cx="50" cy="50" r="10"/>)", pi * 100},
      {"ellipse", R"(<ellipse id="r" cx="50" cy="50" rx="20" ry="5"/>)", pi * 100},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    std::string why;
    auto r = SvgRegion::make(doc(k.element), "r", &why);
    ASSERT_TRUE(r) << why;
    EXPECT_NEAR(areaOf(*r), k.area, k.area * 0.002);
    // The path drawn back describes the same outline.
    auto again = SvgRegion::make(doc("<path id=\"r\" d=\"" + r->outline.pathData() + "\"/>"), "r", &why);
    ASSERT_TRUE(again) << why;
    EXPECT_NEAR(areaOf(*again), areaOf(*r), areaOf(*r) * 1e-5);
  }
}

TEST(SvgRegion, RefusesWhatItWouldDrawWrong) {
  struct Case {
    const char* name;
    std::string svg;
    const char* error;
  };
  const Case cases[] = {
      {"arc", doc(R"(<path id="r" d="M0 0 A10 10 0 0 1 20 0 Z"/>)"), "arcs (A) are not supported"},
      {"two outlines", doc(R"(<path id="r" d="M0 0 L10 0 L0 10 Z M20 20 L30 20 L20 30 Z"/>)"), "one closed outline"},
      {"open outline", doc(R"(<path id="r" d="M0 0 L10 0 L0 10"/>)"), "not closed"},
      {"transformed group", doc(R"x(<g transform="scale(2)"><path id="r" d="M0 0 L10 0 L0 10 Z"/></g>)x"), "transforms"},
      {"transformed element", doc(R"x(<path id="r" transform="rotate(5)" d="M0 0 L10 0 L0 10 Z"/>)x"), "transforms"},
      {"rounded rect", doc(R"(<rect id="r" width="10" height="10" rx="2"/>)"), "rounded corners"},
      {"no such id", doc(R"(<path id="other" d="M0 0 L10 0 L0 10 Z"/>)"), "no element with id \"r\""},
      {"not a shape", doc(R"(<g id="r"></g>)"), "not a shape"},
      {"no box", R"(<svg xmlns="http://www.w3.org/2000/svg"><path id="r" d="M0 0 L10 0 L0 10 Z"/></svg>)", "viewBox"},
      {"not svg", "<html><path id=\"r\" d=\"M0 0 L1 0 L0 1 Z\"/></html>", "does not start with <svg>"},
      {"cut short", doc(R"(<path id="r" d="M0 0 L10 0 L0 10 Z)"), "not closed"},
      // Values past any drawing: flattening them would overflow, a line that wide is
      // never drawn.
      {"far corner", doc(R"(<path id="r" d="M0 0 L1e308 0 L0 10 Z"/>)"), "coordinates must be from -1e+06 to 1e+06"},
      {"far by relative steps", doc(R"(<path id="r" d="M0 0 l9e5 0 l9e5 0 l0 10 Z"/>)"), "coordinates must be from"},
      {"far curve control", doc(R"(<path id="r" d="M0 0 C0 -1e300 10 0 10 10 Z"/>)"), "coordinates must be from"},
      {"huge circle", doc(R"(<circle id="r" cx="50" cy="50" r="1e300"/>)"), "coordinates must be from"},
      {"wide line", doc(R"(<path id="r" stroke-width="1e308" d="M0 0 L10 0 L0 10 Z"/>)"), "stroke-width must be a number in document units, from 0 to 100"},
      {"huge box", R"(<svg viewBox="0 0 1e300 1e300"><path id="r" d="M0 0 L10 0 L0 10 Z"/></svg>)", "the document's box must lie within"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    std::string why;
    EXPECT_FALSE(SvgRegion::make(k.svg, "r", &why));
    EXPECT_NE(why.find(k.error), std::string::npos) << why;
  }
}

// A picture that would keep the rasteriser busy for seconds is refused before it runs,
// for regions and for drawing alike; the shipped art is far below the bounds.
TEST(SvgRegion, BoundsThePictureWorkBeforeDrawing) {
  std::string rects, points;
  for (size_t i = 0; i <= SvgLimits::kElements; ++i) rects += R"(<rect x="1" y="1" width="2" height="2" stroke="#000"/>)";
  for (size_t i = 0; i <= SvgLimits::kNumbers / 2; ++i) points += " " + std::to_string(i % 90) + "," + std::to_string(i % 70);
  struct Case {
    const char* name;
    std::string svg;
    const char* error;
  };
  const Case cases[] = {
      {"many elements", doc(rects + R"(<path id="r" d="M0 0 L10 0 L0 10 Z"/>)"), "elements, at most 5000"},
      {"long polyline", doc(R"(<polygon id="r" points=")" + points + R"("/>)"), "numbers, at most 50000"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    std::string why;
    EXPECT_FALSE(SvgRegion::make(k.svg, "r", &why));
    EXPECT_NE(why.find(k.error), std::string::npos) << why;
    why.clear();
    EXPECT_EQ(render::rasteriseSvg(k.svg, 64, 64, &why), nullptr);
    EXPECT_NE(why.find(k.error), std::string::npos) << why;
  }
  EXPECT_EQ(svgWorkProblem(doc(R"(<path id="r" d="M0 0 L10 0 L0 10 Z"/>)")), "");
}

TEST(SvgRegion, CoversOnlyItsOwnAreaWithRoomForItsLine) {
  std::string why;
  auto r = SvgRegion::make(doc(R"(<rect id="r" x="10" y="20" width="30" height="40" stroke="#ff0000" stroke-width="4"/>)"), "r", &why);
  ASSERT_TRUE(r) << why;
  EXPECT_EQ(r->document.w, 100);
  EXPECT_NEAR(r->area.x, 10 - 2 - 0.25, 1e-9);
  EXPECT_NEAR(r->area.w, 30 + 4 + 0.5, 1e-9);
  EXPECT_NE(r->lineSvg.find("stroke=\"#ff0000\""), std::string::npos);
  EXPECT_NE(r->lineSvg.find("stroke-width=\"4\""), std::string::npos);
  EXPECT_NE(r->fillSvg.find("fill=\"#ffffff\""), std::string::npos) << "white, so the sprite color tints it";
  // Placed in a picture of 10 x 10 units centered on the object, y up.
  std::vector<Vec2> c = r->corners({10, 10}, 0.01);
  ASSERT_EQ(c.size(), 4u);
  EXPECT_FLOAT_EQ(c[0].x, -4);
  EXPECT_FLOAT_EQ(c[0].y, 3);
  EXPECT_FLOAT_EQ(c[2].x, -1);
  EXPECT_FLOAT_EQ(c[2].y, -1);
}

// A C-shaped (concave) region, a round one and a curved petal, as a coloring page.
constexpr const char* kPage = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 200 100">
  <path id="cup" d="M10 10 H90 V30 H30 V70 H90 V90 H10 Z"/>
  <circle id="sun" cx="150" cy="50" r="30"/>
</svg>)";

constexpr const char* kPageScene = R"({"objects": [
  {"name": "Page", "pos": [1, 0], "children": [
    {"name": "Cup", "sprite": {"picture": "region:art/page.svg#cup", "size": [20, 10]}, "collider": {"shape": "region"}},
    {"name": "Sun", "sprite": {"picture": "region:art/page.svg#sun", "size": [20, 10]}, "collider": {"shape": "region"}}
  ]}
]})";

class RegionScene : public ::testing::Test {
 protected:
  // Scene 0 is empty: the art is written into the data folder before scene 1 loads.
  testing::TinyScene t{{R"({"objects": []})", kPageScene, "", ""}};
  void load(int scene, const std::string& art = kPage) {
    auto dir = t.engine().assets().dataDir() / "art";
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "page.svg") << art;
    t.engine().loadSceneNow(scene);
  }
};

TEST_F(RegionScene, ColliderIsTheDrawnOutline) {
  load(1);
  Physics2D& physics = t.engine().scene()->physics();
  // The page is 20 x 10 units (0.1 per document unit), centered on the object at (1, 0).
  auto world = [](double x, double y) { return Vec2{static_cast<float>(1 + (x - 100) * 0.1), static_cast<float>((50 - y) * 0.1)}; };
  struct Probe {
    double x, y;  // document units
    const char* hit;
  };
  const Probe probes[] = {
      {20, 50, "Cup"},  {50, 20, "Cup"},  {50, 80, "Cup"},  {10, 10, "Cup"},  {90, 90, "Cup"},  {30, 50, "Cup"},
      {60, 50, nullptr},  // inside the cup's mouth
      {150, 50, "Sun"}, {179.5, 50, "Sun"}, {150, 21, "Sun"}, {175, 25, nullptr}, {100, 50, nullptr},
  };
  for (const Probe& k : probes) {
    SCOPED_TRACE(::testing::Message() << k.x << "," << k.y);
    Collider2D* c = physics.overlapPoint(world(k.x, k.y));
    if (!k.hit) {
      EXPECT_EQ(c, nullptr) << c->gameObject().name();
    } else {
      ASSERT_NE(c, nullptr);
      EXPECT_EQ(c->gameObject().name(), k.hit);
    }
  }
  EXPECT_GE(t.object("Page/Cup").get<Collider2D>()->pieces.size(), 3u) << "concave: cut into pieces";
}

// Each load reads the art as it is then: what one load read is not kept for the next.
TEST_F(RegionScene, ArtChangedBetweenLoadsIsReadAnew) {
  load(1);
  std::string noSun = kPage;
  noSun.erase(noSun.find("<circle"), noSun.find("</svg>") - noSun.find("<circle"));
  testing::expectLoadError([&] { load(1, noSun); }, "sprite.picture", "no element with id \"sun\"");
}

TEST_F(RegionScene, BadRegionsStopTheLoadNamingTheSpot) {
  struct Case {
    const char* part;
    const char* where;
    const char* why;
  };
  const Case cases[] = {
      {R"("sprite": {"picture": "region:art/page.svg#moon"})", "sprite.picture", "no element with id \"moon\""},
      // The file read for a good region before: the wrong id is still found.
      {R"("sprite": {"picture": "region:art/page.svg#cup"}}, {"name": "B", "sprite": {"picture": "region:art/page.svg#moon"})",
       "objects[1].sprite.picture", "no element with id \"moon\""},
      {R"("sprite": {"picture": "region:art/none.svg#cup"})", "sprite.picture", "no such file"},
      {R"("sprite": {"picture": "region:art/page.svg"})", "sprite.picture", "region:FILE.svg#ID"},
      {R"("collider": {"shape": "region"})", "collider.shape", "needs a sprite"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.part);
    auto dir = t.engine().assets().dataDir();
    std::ofstream(dir / "scenes" / "02_test.json") << R"({"objects": [{"name": "A", )" << k.part << "}]}";
    testing::expectLoadError([&] { load(2); }, k.where, k.why);
  }
}

}  // namespace
}  // namespace playroom::svg
