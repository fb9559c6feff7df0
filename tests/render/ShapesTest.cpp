// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/render/Shapes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/render/Letterbox.h"
#include "platform/window/GameWindow.h"

namespace playroom::render {
namespace {

constexpr int kSide = 64;

uint8_t at(const std::vector<uint8_t>& cov, int w, float fx, float fy) {
  // fx, fy in [0,1] from the top-left.
  int x = std::min(w - 1, static_cast<int>(fx * w)), y = std::min(w - 1, static_cast<int>(fy * w));
  return cov[static_cast<size_t>(y) * w + x];
}

TEST(Shapes, NamesUsedInSceneData) {
  struct Case {
    const char* name;
    std::optional<Shape> shape;
  };
  const Case cases[] = {{"rect", Shape::Rect},     {"rounded", Shape::Rounded}, {"circle", Shape::Circle},
                        {"star", Shape::Star},     {"heart", Shape::Heart},     {"ring", Shape::Ring},
                        {"square", std::nullopt}, {"", std::nullopt},          {"Circle", std::nullopt}};
  for (const Case& c : cases) EXPECT_EQ(shapeFromName(c.name), c.shape) << c.name;
}

TEST(Shapes, InsideAndOutside) {
  struct Case {
    Shape shape;
    const char* where;
    float x, y;  // from the top-left, 0..1
    bool inside;
  };
  const Case cases[] = {
      {Shape::Rect, "corner", 0, 0, true},
      {Shape::Circle, "center", 0.5f, 0.5f, true},
      {Shape::Circle, "corner", 0.02f, 0.02f, false},
      {Shape::Circle, "edge middle", 0.03f, 0.5f, true},
      {Shape::Rounded, "center", 0.5f, 0.5f, true},
      {Shape::Rounded, "corner", 0.01f, 0.01f, false},
      {Shape::Rounded, "edge middle", 0.04f, 0.5f, true},
      {Shape::Ring, "center", 0.5f, 0.5f, false},
      {Shape::Ring, "band", 0.06f, 0.5f, true},
      {Shape::Ring, "corner", 0.02f, 0.02f, false},
      {Shape::Star, "center", 0.5f, 0.5f, true},
      {Shape::Star, "top point", 0.5f, 0.06f, true},
      {Shape::Star, "beside the top point", 0.3f, 0.08f, false},
      {Shape::Star, "bottom middle, between two points", 0.5f, 0.92f, false},
      {Shape::Heart, "center", 0.5f, 0.45f, true},
      {Shape::Heart, "left lobe", 0.25f, 0.3f, true},
      {Shape::Heart, "notch between the lobes", 0.5f, 0.12f, false},
      {Shape::Heart, "beside the tip", 0.1f, 0.9f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    auto cov = shapeCoverage(c.shape, kSide, kSide, kSide * 0.25f);
    ASSERT_EQ(cov.size(), size_t(kSide * kSide));
    uint8_t v = at(cov, kSide, c.x, c.y);
    if (c.inside) EXPECT_GT(v, 200) << int(c.shape);
    else EXPECT_LT(v, 55) << int(c.shape);
  }
}

TEST(Shapes, EdgesAreSmoothAndAreasRight) {
  struct Case {
    Shape shape;
    double area;  // of the unit square
    double tolerance;
  };
  const Case cases[] = {
      {Shape::Circle, M_PI / 4, 0.02},
      {Shape::Rounded, 1 - (4 - M_PI) * 0.25 * 0.25, 0.02},  // corners of a quarter side
      {Shape::Ring, M_PI / 4 * (1 - 0.78 * 0.78), 0.03},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.shape));
    const int n = 200;
    auto cov = shapeCoverage(c.shape, n, n, n * 0.25f);
    double sum = 0;
    int partial = 0;
    for (uint8_t v : cov) {
      sum += v / 255.0;
      partial += v > 10 && v < 245;
    }
    EXPECT_NEAR(sum / (n * n), c.area, c.tolerance);
    EXPECT_GT(partial, n) << "antialiased edge pixels";
  }
  for (Shape s : {Shape::Star, Shape::Heart}) {
    auto cov = shapeCoverage(s, kSide, kSide);
    int partial = 0;
    for (uint8_t v : cov) partial += v > 10 && v < 245;
    EXPECT_GT(partial, kSide / 2) << int(s);
  }
}

TEST(Shapes, RoundedCornersStayRoundOnWideRects) {
  // A wide button: the corner radius follows the short side, the long edges stay full.
  const int w = 300, h = 60;
  auto cov = shapeCoverage(Shape::Rounded, w, h, h * 0.25f);
  EXPECT_LT(cov[0], 20);
  EXPECT_GT(cov[static_cast<size_t>(h / 2) * w + 1], 200);
  EXPECT_GT(cov[static_cast<size_t>(1) * w + w / 2], 200);
}

TEST(Shapes, RoundedEveryPixelFollowsItsDistanceToTheBox) {
  // Each pixel against its own distance to the rounded box, computed here in double
  // precision: rows made once and reused (mirrored halves, the rows between the corners)
  // must still be right at odd and even sizes and at every corner size.
  for (auto [w, h] : {std::pair{31, 17}, {32, 18}, {7, 40}, {120, 9}, {1, 1}, {2, 5}})
    for (float corner : {0.0f, 0.3f, 0.5f, 2.0f, 6.0f, 100.0f}) {
      auto cov = shapeCoverage(Shape::Rounded, w, h, corner);
      double hw = w / 2.0 - 0.5, hh = h / 2.0 - 0.5, r = std::clamp<double>(corner, 0, std::min(w, h) / 2.0);
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
          double qx = std::fabs(x + 0.5 - w / 2.0) - hw + r, qy = std::fabs(y + 0.5 - h / 2.0) - hh + r;
          double d = std::hypot(std::max(qx, 0.0), std::max(qy, 0.0)) + std::min(std::max(qx, qy), 0.0) - r;
          double want = std::clamp(0.5 - d, 0.0, 1.0) * 255;
          ASSERT_NEAR(cov[static_cast<size_t>(y) * w + x], want, 1.0) << w << "x" << h << " corner " << corner << " at " << x << "," << y;
        }
    }
}

TEST(Letterbox, MapsWindowPointsIntoTheGameFrame) {
  struct Case {
    int w, h;
    float scale, offsetX, offsetY;
  };
  const Case cases[] = {
      {1280, 800, 1, 0, 0},      {2560, 1600, 2, 0, 0},   {640, 400, 0.5f, 0, 0},
      {1920, 1080, 1.35f, 96, 0}, {800, 800, 0.625f, 0, 150}, {1280, 1024, 1, 0, 112},
      {3000, 800, 1, 860, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    Letterbox box = Letterbox::fit(c.w, c.h);
    EXPECT_NEAR(box.scale, c.scale, 1e-4);
    EXPECT_NEAR(box.offsetX, c.offsetX, 1e-3);
    EXPECT_NEAR(box.offsetY, c.offsetY, 1e-3);
    struct Point {
      Vec2 window, reference;
    };
    const Point points[] = {
        {{c.w / 2.0f, c.h / 2.0f}, {640, 400}},
        {{c.offsetX, c.offsetY}, {0, 0}},
        {{c.w - c.offsetX, c.h - c.offsetY}, {1280, 800}},
        {{0, 0}, {-c.offsetX / c.scale, -c.offsetY / c.scale}},  // in a bar: outside the frame
    };
    for (const Point& p : points) {
      Vec2 r = GameWindow::toReference(p.window, c.w, c.h);
      EXPECT_NEAR(r.x, p.reference.x, 0.01);
      EXPECT_NEAR(r.y, p.reference.y, 0.01);
      Vec2 back = box.toWindow(r);
      EXPECT_NEAR(back.x, p.window.x, 0.01);
      EXPECT_NEAR(back.y, p.window.y, 0.01);
    }
  }
}

TEST(GameWindowChoice, SoftwareWhenAskedOrWithoutGpu) {
  struct Case {
    const char* choice;
    bool gpu, software;
  };
  const Case cases[] = {{"auto", false, true},     {"auto", true, false},     {"software", true, true},
                        {"software", false, true}, {"gpu", false, false},     {"gpu", true, false}};
  for (const Case& c : cases) EXPECT_EQ(GameWindow::wantsSoftware(c.choice, c.gpu), c.software) << c.choice << c.gpu;
}

}  // namespace
}  // namespace playroom::render
