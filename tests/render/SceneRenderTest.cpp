// SPDX-License-Identifier: GPL-3.0-or-later
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "RenderTestSupport.h"
#include "platform/parts/Button.h"
#include "platform/parts/Camera.h"
#include "platform/parts/Canvas.h"
#include "platform/parts/ParticleEffect.h"
#include "platform/parts/Sprite.h"
#include "platform/parts/TextLabel.h"
#include "platform/parts/UIImage.h"
#include "platform/engine/UISystem.h"
#include "platform/ads/HouseAdsClient.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/Screenshot.h"
#include "platform/render/TextureCache.h"

namespace playroom::render {
namespace {

using playroom::testing::brightness;
using playroom::testing::Pixels;
using playroom::testing::sprite;
using playroom::testing::TestWorld;

// In 8-bit channels this is 51, 102, 204, the sky colour the probes below compare with. Its
// brightness() is 119, well away from both the dark and the white thresholds used for counting.
const Color kSky{0.2f, 0.4f, 0.8f, 1};

// Compares each colour channel by itself, with the tolerance included, and ignores alpha.
bool near(SDL_Color c, int r, int g, int b, int tolerance = 12) {
  return std::abs(c.r - r) <= tolerance && std::abs(c.g - g) <= tolerance && std::abs(c.b - b) <= tolerance;
}

GameObject& camera(Scene& s) {
  GameObject& o = s.create("Main Camera");
  o.setLocalPosition({0, 0, -10});
  auto& cam = o.add<Camera>();
  cam.background = kSky;
  return o;
}

// Adds no Canvas of its own. The image is laid out in UI units only if a parent or the caller
// supplies one; otherwise it is drawn in the world through the camera.
GameObject& uiImage(Scene& s, const char* name, std::string image, Vec2 at, Vec2 size, Color color,
                    GameObject* parent = nullptr) {
  GameObject& o = s.create(name, parent);
  o.setLocalPosition({at.x, at.y, 0});
  auto& img = o.add<UIImage>();
  img.picture.image = std::move(image);
  img.picture.size = size;
  img.color = color;
  return o;
}

// A failed write is recorded without stopping the test, and the path is returned all the same.
// Tests therefore assert ok() on the loaded picture before reading pixels. A second shot with the
// same name replaces the first file.
std::filesystem::path shot(const TestWorld& w, const char* name, const AdsOverlay* ads = nullptr) {
  auto png = w.dir / (std::string(name) + ".png");
  std::string error;
  EXPECT_TRUE(writeSceneScreenshot(w.scene.get(), w.engine->assets(), ads, png, &error)) << error;
  return png;
}

// Counts pixels in a reference-frame box that match a test.
template <class F>
int count(const Pixels& p, int x0, int y0, int x1, int y1, F test) {
  // The box is half-open: x1 and y1 are not visited. It must lie inside the picture, since at()
  // does no range check.
  int n = 0;
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) n += test(p.at(x, y));
  return n;
}

TEST(Screenshot, DrawsWorldSpritesThroughTheCamera) {
  TestWorld w("world");
  camera(*w.scene);
  sprite(*w.scene, "Red", "shape:rect", {0, 0, 0}, {2, 2}, {1, 0, 0, 1});
  sprite(*w.scene, "Letter", "glyph:A", {-4, 0, 0}, {3, 3}, Color::opaqueBlack());
  sprite(*w.scene, "Hidden", "shape:rect", {4, 0, 0}, {2, 2}, {0, 1, 0, 1}).setActive(false);
  // The child itself stays active and only its parent is off. At (4, -3) it would show at 640 + 4
  // * 80 = 960, 400 + 3 * 80 = 640, where the probe expects sky.
  GameObject& parent = w.scene->create("Off");
  parent.setActive(false);
  GameObject& child = w.scene->create("Child", &parent);
  child.add<Sprite>().picture.image = "shape:rect";
  child.setLocalPosition({4, -3, 0});
  // Scene order puts High first; its sprite order puts it on top.
  sprite(*w.scene, "High", "shape:circle", {0, 3, 0}, {2, 2}, {1, 0, 1, 1}, 5);
  sprite(*w.scene, "Low", "shape:rect", {0, 3, 0}, {2, 2}, {1, 1, 0, 1}, 1);
  // A moved, zoomed camera would shift everything; this one is at the origin, size 5:
  // 80 px per world unit.
  Pixels p(shot(w, "world"));
  ASSERT_TRUE(p.ok());
  ASSERT_EQ(p.width(), 1280);
  ASSERT_EQ(p.height(), 800);

  struct Probe {
    const char* what;
    int x, y;
    int r, g, b;
  };
  SDL_Color sky{51, 102, 204, 255};
  // The 2-unit shapes reach 80 px from their centres, so 90 px beside the red sprite is sky. The
  // point 75 px left of and 75 px above (640, 160) is about 106 px from that centre: outside the
  // circle of radius 80, yet still inside the square behind it.
  const Probe probes[] = {
      {"red sprite", 640, 400, 255, 0, 0},
      {"beside the red sprite", 640 + 90, 400, sky.r, sky.g, sky.b},
      {"inactive sprite", 960, 400, sky.r, sky.g, sky.b},
      {"sprite under an inactive parent", 960, 640, sky.r, sky.g, sky.b},
      {"higher order on top", 640, 160, 255, 0, 255},
      {"lower order shows around the circle", 640 - 75, 160 - 75, 255, 255, 0},
      {"far corner", 5, 5, sky.r, sky.g, sky.b},
  };
  for (const Probe& pr : probes) {
    SDL_Color c = p.at(pr.x, pr.y);
    EXPECT_TRUE(near(c, pr.r, pr.g, pr.b)) << pr.what << ": " << int(c.r) << "," << int(c.g) << "," << int(c.b);
  }

  // The black-tinted letter: a dark silhouette inside its box, the sky around it.
  int dark = count(p, 320 - 120, 400 - 120, 320 + 120, 400 + 120, [](SDL_Color c) { return brightness(c) < 30; });
  EXPECT_GT(dark, 2000);
  // Sky pixels, at brightness 119, fall in neither count. White ones could come only from the
  // letter's picture, as a background or as a tint that was not applied.
  int white = count(p, 320 - 120, 400 - 120, 320 + 120, 400 + 120, [](SDL_Color c) { return brightness(c) > 240; });
  EXPECT_EQ(white, 0) << "the glyph has no background of its own";
}

TEST(Screenshot, DrawsUiInTheFixedFrame) {
  TestWorld w("ui");
  GameObject& cam = camera(*w.scene);
  // Size 2 would make 200 px per unit, and the position set next would shift everything by 3
  // units. The probes below still use 80 px per unit around the middle of the frame, so a UI that
  // followed the camera would miss them.
  cam.get<Camera>()->orthographicSize = 2;  // zooming the world must not move the UI
  cam.setLocalPosition({3, 3, -10});

  Color gray{0.8f, 0.8f, 0.8f, 1};
  GameObject& canvas = w.scene->create("Canvas");
  canvas.add<Canvas>();
  uiImage(*w.scene, "Up", "shape:rect", {-5, -3}, {2, 1}, gray, &canvas).add<Button>().size = {2, 1};
  GameObject& down = uiImage(*w.scene, "Down", "shape:rect", {-2, -3}, {2, 1}, gray, &canvas);
  down.add<Button>().size = {2, 1};
  down.get<Button>()->pressed = true;

  GameObject& panel = uiImage(*w.scene, "Panel", "shape:rounded", {4, -3}, {5, 1.5f}, Color::opaqueWhite(), &canvas);
  auto& label = panel.add<TextLabel>();
  label.text = "Hello";
  label.size = 0.8f;
  label.color = Color::opaqueBlack();

  // Later in scene order is on top, whatever the parent.
  GameObject& under = uiImage(*w.scene, "Under", "shape:rect", {0, 3}, {2, 2}, {0, 0, 1, 1}, &canvas);
  // A canvas of its own, later in scene order.
  GameObject& over = uiImage(*w.scene, "Over", "shape:rect", {0, 0}, {1, 1}, {1, 0, 0, 1});
  over.setLocalPosition({0, 3, 0});
  // With a Canvas on the object itself it counts as UI without a canvas parent.
  over.add<Canvas>();
  (void)under;

  Pixels p(shot(w, "ui"));
  ASSERT_TRUE(p.ok());
  // UI units: 80 px each, center (640,400), y up.
  SDL_Color up = p.at(640 - 400, 400 + 240), pressed = p.at(640 - 160, 400 + 240);
  EXPECT_TRUE(near(up, 204, 204, 204)) << int(up.r);
  // The upright button is about 204 bright (0.8 * 255), so the pressed one must come out below
  // about 184.
  EXPECT_LT(brightness(pressed) + 20, brightness(up)) << "a pressed button looks darker";

  int ink = count(p, 640 + 320 - 200, 400 + 240 - 60, 640 + 320 + 200, 400 + 240 + 60,
                  [](SDL_Color c) { return brightness(c) < 60; });
  EXPECT_GT(ink, 300) << "label text drawn inside its panel";
  // The panel is 5 * 80 = 400 px wide, so this point lies 10 px inside its left edge, at
  // mid-height where the rounded corners do not reach.
  EXPECT_TRUE(near(p.at(640 + 320 - 190, 400 + 240), 255, 255, 255)) << "text centered, panel edge clear";

  // Both squares are centred on (640, 160). Over reaches 40 px from there and Under 80 px, so the
  // centre must be red and a point 60 px to the right must still be blue.
  EXPECT_TRUE(near(p.at(640, 160), 255, 0, 0));
  EXPECT_TRUE(near(p.at(640 + 60, 160), 0, 0, 255));
}

TEST(Screenshot, LabelsAndImagesOffTheCanvasStayInTheWorld) {
  // A sign on a world object: an image with a label, and a labelled sprite. Through a
  // camera moved to (2, 1) and zoomed to size 2 (200 px per unit), they follow it.
  TestWorld w("world-ui");
  GameObject& cam = camera(*w.scene);
  GameObject& sign = uiImage(*w.scene, "Sign", "shape:rect", {3, 1}, {1, 0.5f}, {1, 0, 0, 1});
  auto& text = sign.add<TextLabel>();
  text.text = "GO";
  text.size = 0.4f;
  text.color = Color::opaqueWhite();
  GameObject& car = sprite(*w.scene, "Car", "shape:rect", {1, 0.5f, 0}, {0.5f, 0.5f}, {0, 1, 0, 1});
  car.add<TextLabel>().text = "car";
  // Under the plain camera, world and UI places coincide at 80 px per unit, so only the second
  // case tells them apart. There a world object at (3, -2) would land at (840, 1000), below the
  // frame, while the canvas keeps this one at (880, 560).
  GameObject& hud = uiImage(*w.scene, "Hud", "shape:rect", {3, -2}, {1, 0.5f}, {1, 1, 0, 1});
  hud.add<Canvas>();

  struct Case {
    const char* name;
    float size;
    Vec3 at;
  };
  for (const Case& k : {Case{"plain", 5, {0, 0, -10}}, Case{"moved and zoomed", 2, {2, 1, -10}}}) {
    SCOPED_TRACE(k.name);
    cam.get<Camera>()->orthographicSize = k.size;
    cam.setLocalPosition(k.at);
    Pixels p(shot(w, "world-ui"));
    ASSERT_TRUE(p.ok());
    // orthographicSize is half the view's height in world units and 400 px is half the frame's,
    // giving 80 px per unit at size 5 and 200 at size 2.
    float ppu = 400 / k.size;
    // World y points up and screen y down, hence the minus. The sign at (3, 1) lands at (880, 320)
    // with the plain camera and at (840, 400) with the moved one.
    auto screen = [&](float x, float y) { return std::pair{int(640 + (x - k.at.x) * ppu), int(400 - (y - k.at.y) * ppu)}; };
    auto [sx, sy] = screen(3, 1);
    // The sign's red edge a little inside its left end, at its world place and size.
    EXPECT_TRUE(near(p.at(sx - int(0.45f * ppu), sy), 255, 0, 0));
    // The sign's edge is 0.5 unit from its centre, so the two probes at 0.45 and 0.55 stand on
    // either side of it: about 36 and 44 px out at the plain zoom, 90 and 110 px at the closer
    // one.
    EXPECT_FALSE(near(p.at(sx - int(0.55f * ppu), sy), 255, 0, 0)) << "no wider than 1 unit";
    int white = count(p, sx - int(0.4f * ppu), sy - int(0.2f * ppu), sx + int(0.4f * ppu), sy + int(0.2f * ppu),
                      [](SDL_Color c) { return brightness(c) > 200 && c.g > 200; });
    // Going from 80 to 200 px per unit enlarges areas 2.5 * 2.5 = 6.25 times, so 60 white pixels
    // correspond to 375. The higher floor of 400 would catch a label that kept its size while the
    // sign grew.
    EXPECT_GT(white, k.size == 2 ? 400 : 60) << "its label drawn on it, zoomed with it";
    auto [cx, cy] = screen(1, 0.5f);
    EXPECT_TRUE(near(p.at(cx + int(0.2f * ppu), cy), 0, 255, 0)) << "the car sprite in the world";
    // The same image on a canvas stays in UI units: (3, -2) is (880, 560) whatever the camera.
    EXPECT_TRUE(near(p.at(880 - 30, 560), 255, 255, 0));
  }
}

TEST(UiHitTest, OnlyObjectsOnACanvasTakeThePointer) {
  TestWorld w("hit");
  camera(*w.scene);
  GameObject& canvas = w.scene->create("Canvas");
  canvas.add<Canvas>();
  GameObject& onCanvas = uiImage(*w.scene, "OnCanvas", "shape:rect", {-3, 0}, {2, 2}, {1, 1, 1, 1}, &canvas);
  onCanvas.add<Button>().size = {2, 2};
  // With the default camera this button is drawn just where a canvas one at (3, 0) would be, so
  // the missing Canvas alone must keep the pointer from it.
  GameObject& inWorld = uiImage(*w.scene, "InWorld", "shape:rect", {3, 0}, {2, 2}, {1, 1, 1, 1});
  inWorld.add<Button>().size = {2, 2};
  UISystem ui;
  EXPECT_EQ(ui.hitTest(*w.scene, {-3, 0}).button, onCanvas.get<Button>());
  EXPECT_EQ(ui.hitTest(*w.scene, {3, 0}).object, nullptr);
  // hitTest above is given UI units, while pointerOverUI is given a screen position, hence the
  // conversion.
  EXPECT_TRUE(ui.pointerOverUI(*w.scene, uiToScreen({-3, 0.5f})));
  EXPECT_FALSE(ui.pointerOverUI(*w.scene, uiToScreen({3, 0.5f})));
}

TEST(Screenshot, DrawsLiveParticles) {
  TestWorld w("particles");
  camera(*w.scene);
  GameObject& o = w.scene->create("Burst");
  o.setLocalPosition({4, 3, 0});
  auto& fx = o.add<ParticleEffect>();
  fx.count = 3;
  // Without speed the particles stay at the object's place, (4, 3), which is pixel (960, 160),
  // where the probe looks.
  fx.speedMin = fx.speedMax = 0;
  fx.size = 0.5f;
  fx.shape = "shape:circle";
  fx.colors = {{0, 1, 0, 1}};
  fx.play();
  // No time is ticked between play() and the shot, so play() itself must have put particles out.
  ASSERT_FALSE(fx.live().empty());
  Pixels p(shot(w, "particles"));
  SDL_Color c = p.at(960, 160);
  EXPECT_GT(c.g, 200);
  EXPECT_LT(c.r, 60);
}

TEST(Screenshot, ABurstInTheWorldStaysUnderTheUIAndOneOnACanvasOverIt) {
  // Two bursts at one place, one in the world and one on a canvas, and a panel over the
  // left half of the frame: the panel hides the world's burst, not the canvas's.
  TestWorld w("particle layers");
  camera(*w.scene);
  GameObject& canvas = w.scene->create("Canvas");
  canvas.add<Canvas>();
  auto burst = [&](const char* name, Vec3 at, Color color, GameObject* parent) {
    GameObject& o = w.scene->create(name, parent);
    o.setLocalPosition(at);
    auto& fx = o.add<ParticleEffect>();
    fx.count = 3;
    fx.speedMin = fx.speedMax = 0;
    fx.gravity = 0;
    fx.size = 0.5f;
    fx.shape = "shape:circle";
    fx.colors = {color};
    return &fx;
  };
  ParticleEffect* inWorld = burst("WorldBurst", {-4, 0, 0}, {0, 1, 0, 1}, nullptr);
  ParticleEffect* onCanvas = burst("CanvasBurst", {-4, 2, 0}, {1, 0, 0, 1}, &canvas);
  // The panel spans x from -7 to -1 and y from -2 to 4, so it covers both bursts, at (-4, 0) and
  // (-4, 2). It also comes after CanvasBurst in scene order, and the burst must show over it
  // nonetheless.
  uiImage(*w.scene, "Panel", "shape:rect", {-4, 1}, {6, 6}, Color::opaqueWhite(), &canvas);
  inWorld->play();
  onCanvas->play();
  Pixels p(shot(w, "particle layers"));
  ASSERT_TRUE(p.ok());
  EXPECT_TRUE(near(p.at(640 - 320, 400), 255, 255, 255)) << "the world's burst is under the panel";
  SDL_Color c = p.at(640 - 320, 400 - 160);
  EXPECT_GT(c.r, 200);
  // The white panel is as strong in red as the burst is, so it is the low green that proves the
  // burst lies on top.
  EXPECT_LT(c.g, 60) << "the canvas's burst is over it";
}

TEST(Screenshot, DrawsTheAdsOverlay) {
  TestWorld w("ads");
  camera(*w.scene);
  HouseAdsClient ads(HouseAdsClient::defaultPromos(), {0, 0});  // the card at once
  ads.sceneLoaded(0);

  Pixels plain(shot(w, "plain"));
  Pixels banner(shot(w, "banner", &ads));
  // The banner strip at the bottom edge, away from its text.
  EXPECT_TRUE(near(banner.at(1200, 764), 255, 247, 222, 16));
  EXPECT_TRUE(near(banner.at(640, 300), 51, 102, 204)) << "the rest of the screen is the game's";
  // The colour ranges leave out what surrounds the mark: the sky (51, 102, 204) has too little
  // red, and the strip (255, 247, 222) too much green and blue.
  int badge = count(banner, 0, 720, 200, 800, [](SDL_Color c) { return c.r > 220 && c.g > 110 && c.g < 170 && c.b < 80; });
  EXPECT_GT(badge, 300) << "the orange Ad mark";

  ads.requestInterstitial();
  // The interstitial has to load before it can show, so the clock is moved just past the loading
  // time in one tick.
  ads.tick(HouseAdsClient::kLoadSeconds + 0.01);
  ASSERT_TRUE(ads.coversGame());
  Pixels card(shot(w, "card", &ads));
  // The plain sky there has brightness 119, so under the card it must fall below 79.
  EXPECT_LT(brightness(card.at(5, 5)) + 40, brightness(plain.at(5, 5))) << "the game is dimmed under the card";
  EXPECT_GT(brightness(card.at(640 - 300, 400 + 100)), 240) << "a light card in the middle";
  AdsView v = ads.adsView();
  Vec2 close = UISystem::uiToScreen(v.closeCenter);
  // The view gives the button in UI units, hence the factor 80. Going up by 0.3 of its size stays
  // on the button but leaves the arms of the cross, which meet at the centre sampled below.
  SDL_Color button = card.at(int(close.x), int(close.y - v.closeSize * 80 * 0.3f));
  EXPECT_TRUE(near(button, 77, 84, 115, 20)) << int(button.r) << "," << int(button.g) << "," << int(button.b);
  EXPECT_GT(brightness(card.at(int(close.x), int(close.y))), 230) << "the white cross";
}

TEST(Screenshot, EmptyFrameAndWriteFailure) {
  TestWorld w("empty");
  std::string error;
  auto png = w.dir / "nothing.png";
  ASSERT_TRUE(writeSceneScreenshot(nullptr, w.engine->assets(), nullptr, png, &error)) << error;
  Pixels p(png);
  ASSERT_TRUE(p.ok());
  EXPECT_TRUE(near(p.at(640, 400), 140, 204, 250, 3)) << "the default camera background";

  std::filesystem::path blocked = w.dir / "file";
  { std::FILE* f = std::fopen(blocked.string().c_str(), "w"); std::fclose(f); }
  // The parent of this path is an ordinary file, so nothing can be created beneath it, whatever
  // rights the test runs with.
  EXPECT_FALSE(writeSceneScreenshot(nullptr, w.engine->assets(), nullptr, blocked / "x.png", &error));
  EXPECT_FALSE(error.empty());
}

// A renderer over a surface of another shape: the frame is letterboxed with dark bars.
TEST(SceneRendererLetterbox, BarsAroundTheFrame) {
  TestWorld w("letterbox");
  camera(*w.scene);
  // At 40 units this is 3200 px wide against a frame of 16 units, so without the bars drawn over
  // it or clipping, red would show at the sides.
  sprite(*w.scene, "Wide", "shape:rect", {0, 0, 0}, {40, 2}, {1, 0, 0, 1});  // spills past the frame
  struct Case {
    int w, h;
    int barX, barY;  // a point in a bar
    int frameX, frameY;  // a point of the frame's sky
  };
  // The 1280x800 frame keeps its shape and is centred. At 1600x800 the side bars are (1600 - 1280)
  // / 2 = 160 px wide, and (80, 400) is in the middle of one, level with the red sprite. At
  // 1280x1000 the bars are 100 px high. 640x400 is the frame at half size, without bars, which -1
  // marks. The three sky points are all frame point (640, 100).
  const Case cases[] = {{1600, 800, 80, 400, 800, 100}, {1280, 1000, 640, 50, 640, 200}, {640, 400, -1, -1, 320, 50}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, c.w, c.h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(s);
    ASSERT_TRUE(r);
    {
      // The inner block ends the SceneRenderer before its SDL renderer is destroyed, because the
      // textures it holds belong to that renderer.
      SceneRenderer sr(r, w.engine->assets());
      sr.drawScene(w.scene.get(), nullptr);
      // SDL may hold drawing calls in a queue; flushing carries them out on the surface that is
      // read below.
      SDL_RenderFlush(r);
    }
    SDL_DestroyRenderer(r);
    // Pixels frees s, so this has to come after the renderer that draws into that surface is gone.
    Pixels p(s);
    if (c.barX >= 0) {
      SDL_Color bar = p.at(c.barX, c.barY);
      EXPECT_TRUE(near(bar, SceneRenderer::kLetterboxColor.r, SceneRenderer::kLetterboxColor.g,
                       SceneRenderer::kLetterboxColor.b, 2));
    }
    EXPECT_TRUE(near(p.at(c.frameX, c.frameY), 51, 102, 204));
    EXPECT_TRUE(near(p.at(c.w / 2, c.h / 2), 255, 0, 0));
  }
}

class TextureCacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A software renderer needs some surface to target. These tests look at the textures and
    // surfaces the cache makes and not at this one, so 16x16 is enough.
    target_ = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_RGBA32);
    renderer_ = SDL_CreateSoftwareRenderer(target_);
    cache_ = std::make_unique<TextureCache>(renderer_, world_.engine->assets());
  }
  void TearDown() override {
    // The cache's textures belong to the renderer, so it goes first, then the renderer, then the
    // surface the renderer targets. world_, whose assets the cache was given, outlives all three
    // as a member of the fixture.
    cache_.reset();
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(target_);
  }
  TestWorld world_{"cache"};
  SDL_Surface* target_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<TextureCache> cache_;
};

TEST_F(TextureCacheTest, LetterGlyphIsWhiteOnTransparent) {
  Pixels p(cache_->glyphSurface("A"));
  ASSERT_TRUE(p.ok());
  EXPECT_GT(p.height(), 150);
  for (auto [x, y] : {std::pair{0, 0}, {p.width() - 1, 0}, {0, p.height() - 1}, {p.width() - 1, p.height() - 1}})
    EXPECT_EQ(p.at(x, y).a, 0) << "corner " << x << "," << y;
  int solid = 0, tinted = 0;
  for (int y = 0; y < p.height(); ++y)
    for (int x = 0; x < p.width(); ++x) {
      SDL_Color c = p.at(x, y);
      if (c.a == 255) ++solid;
      // Soft edge pixels must be white as well, with the softness in alpha alone, or a tinted
      // letter would get a fringe of another colour. Fully transparent pixels are skipped since
      // their colour never shows.
      if (c.a > 0 && (c.r < 250 || c.g < 250 || c.b < 250)) ++tinted;
    }
  EXPECT_GT(solid, 1000);
  EXPECT_EQ(tinted, 0) << "white, so tints multiply exactly";
}

TEST_F(TextureCacheTest, EmojiIsInColor) {
  Pixels p(cache_->emojiSurface("\xF0\x9F\x8D\x8E"));  // red apple
  ASSERT_TRUE(p.ok());
  EXPECT_GT(p.height(), 100);
  int red = 0;
  for (int y = 0; y < p.height(); ++y)
    for (int x = 0; x < p.width(); ++x) {
      SDL_Color c = p.at(x, y);
      // A glyph drawn in white or gray has equal red and green and would count nothing here.
      red += c.a > 200 && c.r > c.g + 80;
    }
  EXPECT_GT(red, 1000);
}

TEST_F(TextureCacheTest, PicturesByKind) {
  // A small image file under the data folder.
  std::filesystem::create_directories(world_.dir / "art");
  SDL_Surface* img = SDL_CreateRGBSurfaceWithFormat(0, 5, 3, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(img, nullptr, SDL_MapRGBA(img->format, 255, 0, 0, 255));
  ASSERT_EQ(IMG_SavePNG(img, (world_.dir / "art" / "red.png").string().c_str()), 0);
  SDL_FreeSurface(img);

  struct Case {
    const char* image;
    bool made;
    int w, h;  // 0: any
  };
  const Case cases[] = {
      {"shape:circle", true, TextureCache::kShapeSide, TextureCache::kShapeSide},
      {"shape:rounded", true, 200, 80},  // made at the drawn size
      {"shape:blob", false, 0, 0},
      {"file:art/red.png", true, 5, 3},
      {"file:art/missing.png", false, 0, 0},
      {"file:../outside.png", false, 0, 0},
      {"glyph:b", true, 0, 0},
      {"emoji:\xE2\xAD\x90", true, 0, 0},
      {"sticker:cat", false, 0, 0},
      {"", true, 0, 0},  // a plain panel
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.image);
    // 200 by 80 is the size the picture will be drawn at. The rounded shape is made to that size,
    // while the circle keeps kShapeSide and the file its own 5 by 3.
    Tex t = cache_->picture(c.image, 200, 80);
    EXPECT_EQ(bool(t), c.made);
    if (c.w) {
      EXPECT_EQ(t.w, c.w);
    }
    if (c.h) {
      EXPECT_EQ(t.h, c.h);
    }
    // Asking again must give back the same texture. For pictures that cannot be made, both answers
    // are null and compare equal.
    EXPECT_EQ(cache_->picture(c.image, 200, 80).texture, t.texture) << "made once";
  }
  Tex a = cache_->text("Hi", 40, true, Color::opaqueBlack());
  EXPECT_TRUE(a);
  EXPECT_EQ(cache_->text("Hi", 40, true, Color::opaqueBlack()).texture, a.texture);
  // Weight and colour both tell cached texts apart: the same word in another weight, or in white
  // instead of black as on the next line, is a separate texture.
  EXPECT_NE(cache_->text("Hi", 40, false, Color::opaqueBlack()).texture, a.texture);
  EXPECT_NE(cache_->text("Hi", 40, true, Color::opaqueWhite()).texture, a.texture);
  EXPECT_GT(cache_->text("Hi", 80, true, Color::opaqueBlack()).h, a.h);
}

}  // namespace
}  // namespace playroom::render
