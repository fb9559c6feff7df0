// SPDX-License-Identifier: GPL-3.0-or-later
// SVG pictures: rasterised at the size they are drawn (sharp under a zoomed camera),
// cached per size, and a black tint turns any picture into a flat silhouette.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <fstream>

#include "RenderTestSupport.h"
#include "platform/parts/Camera.h"
#include "platform/parts/Sprite.h"
#include "platform/render/ImageFiles.h"
#include "platform/render/Screenshot.h"
#include "platform/render/TextureCache.h"

namespace playroom::render {
namespace {

using playroom::testing::Pixels;
using playroom::testing::TestWorld;

// A dark square in its 10 x 10 box, its sides between pixels at the plain size (they fall
// at 10.4 and 69.6 of 80 px): the side's edge is what sharpness is read from.
constexpr const char* kSquare =
    R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10"><rect x="1.3" y="1.3" width="7.4" height="7.4" fill="#202040"/></svg>)";
// Colors, a stroke and a half-transparent part: a silhouette must flatten all of it.
constexpr const char* kHouse = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 20 20">
  <rect x="3" y="9" width="14" height="10" fill="#e05030" stroke="#ffe000" stroke-width="1"/>
  <path d="M1 10 L10 1 L19 10 Z" fill="#3060ff"/>
  <circle cx="10" cy="14" r="2" fill="#ffffff" fill-opacity="0.5"/></svg>)";
const SDL_Color kSky{51, 102, 204, 255};

void writeFile(const std::filesystem::path& p, const std::string& text) {
  std::filesystem::create_directories(p.parent_path());
  std::ofstream(p) << text;
}

struct ArtWorld : TestWorld {
  explicit ArtWorld(const char* name) : TestWorld(name) {
    writeFile(dir / "art" / "square.svg", kSquare);
    writeFile(dir / "art" / "house.svg", kHouse);
    GameObject& o = scene->create("Main Camera");
    o.setLocalPosition({0, 0, -10});
    camera = &o.add<Camera>();
    camera->background = {0.2f, 0.4f, 0.8f, 1};
  }
  Sprite& sprite(const char* name, std::string image, Vec2 at, Vec2 size, Color color = {1, 1, 1, 1}) {
    return *testing::sprite(*scene, name, std::move(image), {at.x, at.y, 0}, size, color).get<Sprite>();
  }
  Pixels shot(const char* name) {
    auto png = dir / (std::string(name) + ".png");
    std::string error;
    EXPECT_TRUE(writeSceneScreenshot(scene.get(), engine->assets(), nullptr, png, &error)) << error;
    return Pixels(png);
  }
  Camera* camera = nullptr;
};

// The widest run of in-between pixels (neither sky nor the square's ink) on a row
// across the square's side: at most 1 pixel for a sharp edge, more for a blurred one.
int edgeWidth(const Pixels& p, int y, int x0, int x1) {
  int widest = 0, run = 0;
  for (int x = x0; x < x1; ++x) {
    SDL_Color c = p.at(x, y);
    bool sky = std::abs(c.b - kSky.b) <= 3;
    bool ink = std::abs(c.b - 0x40) <= 3;
    run = sky || ink ? 0 : run + 1;
    widest = std::max(widest, run);
  }
  return widest;
}

TEST(VectorArt, StaysSharpAtEveryDrawnSizeWhereARasterBlurs) {
  ArtWorld w("vector-sharp");
  // The same square rasterised once, small, as a raster file: the fault being guarded
  // against is drawing vector art from one fixed-size bitmap.
  std::string why;
  SDL_Surface* small = rasteriseSvg(kSquare, 80, 80, &why);
  ASSERT_TRUE(small) << why;
  ASSERT_TRUE(savePng(small, w.dir / "art" / "square.png", &why)) << why;
  SDL_FreeSurface(small);
  w.sprite("Vector", "file:art/square.svg", {-2, 0}, {1, 1});
  w.sprite("Raster", "file:art/square.png", {2, 0}, {1, 1});

  struct Case {
    const char* name;
    float orthographicSize;  // 5: 80 px per unit; 2: 200 px (the 2.5x zoom)
  };
  for (const Case& k : {Case{"plain", 5}, Case{"zoomed 2.5x", 2}}) {
    SCOPED_TRACE(k.name);
    w.camera->orthographicSize = k.orthographicSize;
    Pixels p = w.shot(k.name);
    ASSERT_TRUE(p.ok());
    float ppu = 800 / (2 * k.orthographicSize);
    int vx = static_cast<int>(640 - 2 * ppu), rx = static_cast<int>(640 + 2 * ppu), r = static_cast<int>(ppu / 2) + 6;
    EXPECT_EQ(p.at(vx, 400).b, 0x40) << "the square's ink at its center";
    EXPECT_LE(edgeWidth(p, 400, vx - r, vx), 1);
    EXPECT_LE(edgeWidth(p, 400, vx, vx + r), 1);
    if (k.orthographicSize == 2) EXPECT_GE(edgeWidth(p, 400, rx - r, rx), 2) << "the raster copy blurs";
    // The vector square is as wide as drawn: 0.74 of a unit.
    int ink = 0;
    for (int x = vx - r; x < vx + r; ++x) ink += std::abs(p.at(x, 400).b - 0x40) <= 3;
    EXPECT_NEAR(ink, 0.74f * ppu, 2);
  }
}

TEST(VectorArt, KeepsItsProportionsAndASizeOnceMade) {
  ArtWorld w("vector-cache");
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
  {
    TextureCache cache(renderer, w.engine->assets());
    Tex a = cache.picture("file:art/square.svg", 200, 80);
    ASSERT_TRUE(a);
    EXPECT_EQ(a.w, 80) << "a square picture in a wide box fits its height";
    EXPECT_EQ(a.h, 80);
    EXPECT_EQ(cache.picture("file:art/square.svg", 200, 80).id, a.id) << "a still frame makes nothing";
    EXPECT_EQ(cache.picture("file:art/square.svg", 199, 79).id, a.id) << "sizes come in steps";
    Tex b = cache.picture("file:art/square.svg", 500, 500);
    EXPECT_NE(b.id, a.id);
    EXPECT_EQ(b.w, 500);
    EXPECT_EQ(cache.picture("file:art/square.svg", 200, 80).id, a.id) << "the last sizes stay";
    EXPECT_FALSE(cache.picture("file:art/none.svg", 100, 100));
  }
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(target);
}

TEST(VectorArt, RegionIsFilledWithTheSpriteColorUnderASharpLineAtAnyZoom) {
  ArtWorld w("region");
  // A square region with a line 2 document units wide, in a page of 100 units drawn 5
  // world units wide.
  writeFile(w.dir / "art" / "page.svg",
            R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100"><rect id="box" x="30" y="20" width="60" height="60" stroke-width="2"/></svg>)");
  Sprite& region = w.sprite("Box", "region:art/page.svg#box", {0, 0}, {5, 5}, {1, 0.5f, 0, 1});
  auto is = [](SDL_Color c, int r, int g, int b) { return std::abs(c.r - r) <= 3 && std::abs(c.g - g) <= 3 && std::abs(c.b - b) <= 3; };
  struct Case {
    const char* name;
    float orthographicSize;
    Color paint;
  };
  for (const Case& k : {Case{"plain", 5, {1, 0.5f, 0, 1}}, Case{"zoomed 2.5x", 2, {1, 0.5f, 0, 1}}, Case{"painted", 2, {0.2f, 0.8f, 0.4f, 1}}}) {
    SCOPED_TRACE(k.name);
    w.camera->orthographicSize = k.orthographicSize;
    region.color = k.paint;
    Pixels p = w.shot(k.name);
    ASSERT_TRUE(p.ok());
    double perUnit = 800 / (2 * k.orthographicSize) * 5 / 100;  // pixels per document unit
    int fr = int(std::lround(k.paint.r * 255)), fg = int(std::lround(k.paint.g * 255)), fb = int(std::lround(k.paint.b * 255));
    // The square's middle is at document x 60: 10 units right of the page's middle.
    int cx = static_cast<int>(640 + 10 * perUnit);
    EXPECT_TRUE(is(p.at(cx, 400), fr, fg, fb)) << "filled with the sprite color";
    int ink = 0, between = 0;
    for (int x = static_cast<int>(cx - 35 * perUnit); x < cx + 35 * perUnit; ++x) {
      SDL_Color c = p.at(x, 400);
      if (is(c, 0x2a, 0x26, 0x30)) ++ink;
      else if (!is(c, kSky.r, kSky.g, kSky.b) && !is(c, fr, fg, fb)) ++between;
    }
    EXPECT_NEAR(ink, 2 * 2 * perUnit, 3) << "two crossings of a line that zooms with the picture";
    EXPECT_LE(between, 4) << "each of its four edges within a pixel";
  }
}

TEST(VectorArt, BlackTintGivesAFlatSilhouette) {
  ArtWorld w("silhouette");
  w.sprite("House", "file:art/house.svg", {-3, 0}, {3, 3}, Color::opaqueBlack());
  w.sprite("Apple", "emoji:\xF0\x9F\x8D\x8E", {3, 0}, {3, 3}, Color::opaqueBlack());
  Pixels p = w.shot("silhouette");
  ASSERT_TRUE(p.ok());
  for (int cx : {640 - 240, 640 + 240}) {
    SCOPED_TRACE(cx);
    int black = 0;
    for (int y = 400 - 130; y < 400 + 130; ++y)
      for (int x = cx - 130; x < cx + 130; ++x) {
        SDL_Color c = p.at(x, y);
        black += c.r == 0 && c.g == 0 && c.b == 0;
        // Every pixel is the sky darkened by coverage, never a color of the art: its
        // channels keep the sky's proportions.
        double k = c.b / double(kSky.b);
        ASSERT_NEAR(c.r, kSky.r * k, 2.5) << x << "," << y;
        ASSERT_NEAR(c.g, kSky.g * k, 2.5) << x << "," << y;
      }
    EXPECT_GT(black, 20000) << "a solid black body";
  }
}

}  // namespace
}  // namespace playroom::render
