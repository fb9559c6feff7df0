// SPDX-License-Identifier: GPL-3.0-or-later
// A sprite with a material draws its repeating texture shifted by the "_MainTex"
// offset, wrapped: whole offsets (however large) look like 0, halves shift by half.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include "RenderTestSupport.h"
#include "platform/parts/Camera.h"
#include "platform/parts/Material.h"
#include "platform/parts/Sprite.h"
#include "platform/render/Screenshot.h"

namespace playroom::render {
namespace {

using playroom::testing::Pixels;
using playroom::testing::TestWorld;

// The sprite is drawn 320 x 80 pixels at (480..800, 360..440): one texture pixel each.
constexpr int kW = 320, kH = 80, kLeft = 480, kTop = 360;

class TextureScroll : public ::testing::Test {
 protected:
  void SetUp() override {
    // Every column and row its own color, so any shift or seam shows.
    std::filesystem::create_directories(w.dir / "art");
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < kH; ++y)
      for (int x = 0; x < kW; ++x) {
        auto* p = static_cast<uint8_t*>(s->pixels) + y * s->pitch + x * 4;
        p[0] = static_cast<uint8_t>(x * 255 / (kW - 1));
        p[1] = static_cast<uint8_t>((x * 37) % 256);
        p[2] = static_cast<uint8_t>(y * 3);
        p[3] = 255;
      }
    ASSERT_EQ(IMG_SavePNG(s, (w.dir / "art" / "road.png").string().c_str()), 0);
    SDL_FreeSurface(s);
    GameObject& cam = w.scene->create("Main Camera");
    cam.setLocalPosition({0, 0, -10});
    cam.add<Camera>();
    GameObject& o = w.scene->create("Road");
    auto& sprite = o.add<Sprite>();
    sprite.picture.image = "file:art/road.png";
    sprite.picture.size = {4, 1};
    material = &o.add<Material>();
  }
  Pixels shotAt(Vec2 offset) {
    material->setTextureOffset(kMainTexture, offset);
    auto png = w.dir / "scroll.png";
    std::string error;
    EXPECT_TRUE(writeSceneScreenshot(w.scene.get(), w.engine->assets(), nullptr, png, &error)) << error;
    return Pixels(png);
  }
  TestWorld w{"scroll"};
  Material* material = nullptr;
};

// The largest channel difference between a's pixel and b's pixel shifted by (dx, dy)
// inside the sprite, wrapping around it.
int largestDifference(const Pixels& a, const Pixels& b, int dx, int dy) {
  int worst = 0;
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) {
      SDL_Color p = a.at(kLeft + x, kTop + y), q = b.at(kLeft + (x + dx) % kW, kTop + (y + dy) % kH);
      worst = std::max({worst, std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)});
    }
  return worst;
}

TEST_F(TextureScroll, OffsetsWrapWithoutSeamOrDrift) {
  Pixels still = shotAt({0, 0});
  ASSERT_TRUE(still.ok());
  EXPECT_EQ(still.at(kLeft, kTop + 10).r, 0) << "unshifted: the texture's first column at the left";
  struct Case {
    const char* name;
    Vec2 offset;
    int dx, dy;  // the picture seen from `still`: pixel (x, y) shows still's (x + dx, y + dy)
  };
  const Case cases[] = {
      {"a million widths", {1e6f, 0}, 0, 0},
      {"minus three widths", {-3, 0}, 0, 0},
      {"half a width", {0.5f, 0}, kW / 2, 0},
      {"a million and a half", {1e6f + 0.5f, 0}, kW / 2, 0},
      {"a quarter back", {-0.25f, 0}, kW * 3 / 4, 0},
      {"half a height up", {0, 0.5f}, 0, kH / 2},
      {"both", {0.25f, 0.25f}, kW / 4, kH * 3 / 4},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    Pixels p = shotAt(k.offset);
    ASSERT_TRUE(p.ok());
    EXPECT_LE(largestDifference(p, still, k.dx, k.dy), 2);
  }
}

}  // namespace
}  // namespace playroom::render
