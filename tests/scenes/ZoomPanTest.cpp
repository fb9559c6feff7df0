// SPDX-License-Identifier: GPL-3.0-or-later
// The zoom-step and pan camera of the coloring book (scene 14): the zoom button's three
// steps, panning with the finger inside the borders, and touches that begin on the UI.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <fstream>
#include <sstream>
#include <vector>

#include <nlohmann/json.hpp>
#include <unistd.h>

#include "ColoringBook.h"
#include "coloring/ZoomPan.h"
#include "platform/core/Scene.h"
#include "platform/parts/Camera.h"
#include "platform/parts/Sprite.h"
#include "platform/parts/UIImage.h"
#include "platform/services/Input.h"
#include "platform/engine/UISystem.h"

namespace playroom::testing::coloring {
namespace {

class ZoomPanCamera : public ::testing::Test {
 protected:
  ScenePlay play{kScene};
  void SetUp() override { run("frames 1\nclick MenuPanel/Pictures/House"); }
  void run(const std::string& lines) { ASSERT_EQ(play.run(lines), 0) << play.errors; }
  Camera& camera() { return *play.engine().scene()->mainCamera(); }
  ZoomPan& zoom() { return *camera().gameObject().get<ZoomPan>(); }
  Vec3 at() { return camera().gameObject().position(); }
  void zoomIn(int presses) {
    for (int i = 0; i < presses; ++i) run("click Tools/ZoomButton");
  }
  // A finger on the glass at a screen point: the touch and the pointer it drives.
  void finger(Touch::Phase phase, Vec2 screen) {
    Input& in = play.engine().input();
    in.queueTouch({7, phase, screen});
    in.queuePointer({phase == Touch::Began ? PointerEvent::Down : phase == Touch::Ended ? PointerEvent::Up : PointerEvent::Move, screen});
    play.engine().frame(1.0 / 60.0);
  }
};

TEST_F(ZoomPanCamera, ThreePressesStepInTwiceThenBackToTheFullViewAtTheStart) {
  Vec3 start = at();
  zoomIn(1);
  EXPECT_EQ(camera().orthographicSize, 4);
  run(dragFrom({-1, 0}, {-2, 0.5f}));  // a pan while zoomed in moves the camera away
  Vec3 panned = at();
  ASSERT_NE(panned, start);
  zoomIn(1);
  EXPECT_EQ(camera().orthographicSize, 3);
  EXPECT_EQ(at(), panned);  // stepping in keeps the camera where it is
  zoomIn(1);
  EXPECT_EQ(camera().orthographicSize, 5);
  EXPECT_EQ(at(), start);
}

TEST_F(ZoomPanCamera, NoPanAtTheFullView) {
  Vec3 start = at();
  run(dragFrom({-3, 1}, {0, -2}));
  EXPECT_EQ(at(), start);
}

TEST_F(ZoomPanCamera, TheViewFollowsTheFingerAndKeepsThePointFirstTouchedUnderIt) {
  zoomIn(2);
  Vec3 before = at();
  Vec2 first{-2, 1};
  std::ostringstream s;
  s << "down " << first.x << ' ' << first.y << '\n';
  Vec2 screen = camera().worldToScreen({first.x, first.y, 0});
  run(s.str());
  // Move the pointer 60 px left and 40 px down on the screen, in two steps.
  for (Vec2 to : {Vec2{screen.x - 30, screen.y + 20}, Vec2{screen.x - 60, screen.y + 40}}) {
    play.engine().input().queuePointer({PointerEvent::Move, to});
    play.engine().frame(1.0 / 60.0);
    Vec3 under = camera().screenToWorld(play.engine().input().pointerPosition());
    EXPECT_NEAR(under.x, first.x, 1e-4);
    EXPECT_NEAR(under.y, first.y, 1e-4);
  }
  EXPECT_NEAR(at().x - before.x, 60 * 6.0f / 800, 1e-4);  // 60 px at size 3 is 0.45 world units;
  EXPECT_NEAR(at().y - before.y, 40 * 6.0f / 800, 1e-4);  // the camera goes the other way
}

struct Push {
  const char* name;
  Vec2 by;  // world units the finger moves at size 3
  Vec2 end;  // where the camera ends: a border, or (NaN) where it was less the push
};
constexpr float kFollows = std::numeric_limits<float>::quiet_NaN();
void PrintTo(const Push& p, std::ostream* os) { *os << p.name; }

class ZoomPanBorder : public ZoomPanCamera, public ::testing::WithParamInterface<Push> {};

// A drag moves the camera the other way: a finger moving left shows more of the right.
TEST_P(ZoomPanBorder, APanStopsAtTheBorders) {
  zoomIn(2);
  Vec3 was = at();
  Vec2 from{-2, 0};
  const Push& p = GetParam();
  run(dragFrom(from, {from.x + p.by.x, from.y + p.by.y}));
  EXPECT_FLOAT_EQ(at().x, std::isnan(p.end.x) ? was.x - p.by.x : p.end.x);
  EXPECT_FLOAT_EQ(at().y, std::isnan(p.end.y) ? was.y - p.by.y : p.end.y);
  EXPECT_FLOAT_EQ(at().z, -10);
  const ZoomPan& z = zoom();
  EXPECT_TRUE(at().x >= z.xMin && at().x <= z.xMax && at().y >= z.yMin && at().y <= z.yMax);
}

// At size 3 the picture's right edge, seen beside the tool strip, is nearer than the
// scene's right border (1.0): the view stops where the picture ends.
const float kRightAt3 = 3.6f - 4.65f * (3.0f / 5);

INSTANTIATE_TEST_SUITE_P(Pushes, ZoomPanBorder,
                         ::testing::Values(Push{"Right", {-20, 0}, {kRightAt3, 0}}, Push{"Left", {20, 0}, {-2.6f, 0}},
                                           Push{"Up", {0, -20}, {kFollows, 1.6f}}, Push{"Down", {0, 20}, {kFollows, -1.9f}},
                                           Push{"Corner", {20, 20}, {-2.6f, -1.9f}}, Push{"OtherCorner", {-20, -20}, {kRightAt3, 1.6f}},
                                           Push{"Inside", {0.5f, -0.25f}, {kFollows, kFollows}}),
                         [](const auto& info) { return info.param.name; });

TEST_F(ZoomPanCamera, ATouchBegunOnTheUIDoesNotPanWhileItLasts) {
  zoomIn(1);  // the zoom button is now the UI's selected object
  ASSERT_NE(play.engine().ui().selected(), nullptr);
  Vec3 start = at();
  Vec2 onStrip = UISystem::uiToScreen({6.3f, -4.2f});  // the tool strip, below the paint
  Vec2 onPicture{300, 400};
  ASSERT_TRUE(play.engine().ui().pointerOverUI(*play.engine().scene(), onStrip));
  finger(Touch::Began, onStrip);
  EXPECT_TRUE(zoom().touchingUI());
  finger(Touch::Moved, onPicture);
  finger(Touch::Moved, {onPicture.x - 80, onPicture.y});
  EXPECT_EQ(at(), start);
  finger(Touch::Ended, {onPicture.x - 80, onPicture.y});
  // The next touch begins on the picture and pans again.
  // (A finger moving right, as the view at this zoom starts at its right border.)
  finger(Touch::Began, onPicture);
  EXPECT_FALSE(zoom().touchingUI());
  finger(Touch::Moved, {onPicture.x + 80, onPicture.y});
  EXPECT_LT(at().x, start.x);
  finger(Touch::Ended, {onPicture.x + 80, onPicture.y});
}

TEST_F(ZoomPanCamera, APressOverTheUIKeepsThePanMeasuringFromTheLastPressElsewhere) {
  zoomIn(1);
  Vec2 onPicture{300, 400};
  Input& in = play.engine().input();
  auto pointer = [&](PointerEvent::Kind k, Vec2 p) {
    in.queuePointer({k, p});
    play.engine().frame(1.0 / 60.0);
  };
  pointer(PointerEvent::Down, onPicture);
  pointer(PointerEvent::Up, onPicture);
  Vec3 touched = camera().screenToWorld(onPicture);
  Vec3 start = at();
  // Pressed on the strip and dragged out onto the picture: the pan measures from the
  // point of the press before, which now lies under the pointer.
  pointer(PointerEvent::Down, UISystem::uiToScreen({6.3f, -4.2f}));
  EXPECT_EQ(at(), start);
  pointer(PointerEvent::Move, {onPicture.x + 40, onPicture.y});
  Vec3 under = camera().screenToWorld(in.pointerPosition());
  EXPECT_NEAR(under.x, touched.x, 1e-4);
  EXPECT_NEAR(under.y, touched.y, 1e-4);
}

TEST_F(ZoomPanCamera, APanDoesNotPaint) {
  zoomIn(1);
  run("click Tools/Palette/Red\n" + dragFrom({-2, 0}, {-3, 0}));
  for (const Region& r : regionsOf(object(play, "Levels/House"))) EXPECT_EQ(r.object->get<Sprite>()->color, Color::opaqueWhite()) << r.object->name();
}

}  // namespace
}  // namespace playroom::testing::coloring

namespace playroom::testing::coloring {
namespace {

// The world seen in the part of the screen left of the tool strip, at the camera's zoom.
struct Seen {
  float left, right, bottom, top;
};
Seen seen(Camera& camera, const ZoomPan& z) {
  float k = camera.orthographicSize / 5;
  Vec3 c = camera.gameObject().position();
  return {c.x + z.screenMin.x * k, c.x + z.screenMax.x * k, c.y + z.screenMin.y * k, c.y + z.screenMax.y * k};
}

TEST_F(ZoomPanCamera, AZoomedViewShowsOnlyThePictureBesideTheStrip) {
  const ZoomPan& z = zoom();
  ASSERT_NE(z.pictureMin, z.pictureMax) << "the scene names its picture";
  struct Case {
    int presses;
    Vec2 by;  // a push of the finger, far: to a border
  };
  for (Case c : {Case{1, {0, 0}}, Case{1, {-20, 0}}, Case{1, {20, 0}}, Case{1, {0, 20}}, Case{1, {0, -20}}, Case{1, {-20, 20}},
                 Case{2, {0, 0}}, Case{2, {-20, -20}}, Case{2, {20, 20}}}) {
    SCOPED_TRACE(std::to_string(c.presses) + " presses, a push by " + std::to_string(c.by.x) + ", " + std::to_string(c.by.y));
    run("frames 1");
    while (camera().orthographicSize != 5) zoomIn(1);
    zoomIn(c.presses);
    if (c.by.x != 0 || c.by.y != 0) run(dragFrom({-2, 0}, {-2 + c.by.x, c.by.y}));
    Seen s = seen(camera(), z);
    const float eps = 1e-4f;
    EXPECT_GE(s.left, z.pictureMin.x - eps);
    EXPECT_LE(s.right, z.pictureMax.x + eps);
    EXPECT_GE(s.bottom, z.pictureMin.y - eps);
    EXPECT_LE(s.top, z.pictureMax.y + eps);
  }
}

TEST_F(ZoomPanCamera, APictureOpensAtTheFullView) {
  Vec3 start = at();
  zoomIn(2);
  run(dragFrom({-2, 0}, {-4, 1}));
  ASSERT_NE(at(), start);
  run("click Tools/BackButton\nframes 1\nclick MenuPanel/Pictures/Cat\nframes 1");
  EXPECT_EQ(camera().orthographicSize, 5);
  EXPECT_EQ(at(), start);
}

TEST_F(ZoomPanCamera, TheToolStripCoversTheFrameToItsRightEdge) {
  GameObject& strip = *play.engine().scene()->find("Tools/Strip");
  const UIImage& img = *strip.get<UIImage>();
  EXPECT_GE(strip.position().x + img.picture.size.x / 2, 8.0f);
  EXPECT_GE(strip.position().y + img.picture.size.y / 2, 5.0f);
  EXPECT_LE(strip.position().y - img.picture.size.y / 2, -5.0f);
  EXPECT_FLOAT_EQ(strip.position().x - img.picture.size.x / 2, zoom().screenMax.x) << "the zoom knows where it begins";
}

// The book with its camera at another size: the zoom steps from that size and never
// reaches zero.
TEST(ZoomPanOwnSize, StepsFromTheSceneCamerasSizeAndNeverToZero) {
  namespace fs = std::filesystem;
  for (float size : {Camera::kSizes.lo, 1.5f, 5.0f, 7.5f}) {  // from the closest a scene may set
    SCOPED_TRACE("camera size " + std::to_string(size));
    fs::path dir = fs::temp_directory_path() / ("playroom-zoom-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::copy(PLAYROOM_DATA_DIR, dir, fs::copy_options::recursive);
    fs::path file;
    for (const auto& e : fs::directory_iterator(dir / "scenes"))
      if (e.path().filename().string().rfind("14_", 0) == 0) file = e.path();
    nlohmann::json scene = nlohmann::json::parse(std::ifstream(file));
    for (auto& o : scene["objects"])
      if (o.value("name", "") == "Main Camera") o["camera"]["orthographicSize"] = size;
    std::ofstream(file) << scene.dump();
    {
      ScenePlay p(kScene, 1, dir.string());
      ASSERT_EQ(p.run("frames 1\nclick MenuPanel/Pictures/House"), 0) << p.errors;
      Camera& camera = *p.engine().scene()->mainCamera();
      std::vector<float> sizes;
      for (int press = 0; press < 6; ++press) {
        ASSERT_EQ(p.run("click Tools/ZoomButton"), 0);
        sizes.push_back(camera.orthographicSize);
      }
      float c = size * 4 / 5, d = size * 3 / 5;
      if (d < Camera::kSizes.lo) c = d = size;  // the closest a camera may be: no closer view
      EXPECT_EQ(sizes, (std::vector<float>{c, d, size, c, d, size}));
    }
    fs::remove_all(dir);
  }
}

}  // namespace
}  // namespace playroom::testing::coloring
