// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/render/Shapes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "platform/render/Letterbox.h"
#include "platform/render/OpaqueCore.h"
#include "platform/render/TextureCache.h"
#include "platform/window/GameWindow.h"

namespace playroom::render {
namespace {

// Checks the coverage masks of shapes, the drawing of tinted textures in split form, the mapping
// between window and game frame, and the choice of software rendering. The mask tests ask
// shapeCoverage for one byte per pixel and compare samples, sums, a hash or each pixel with what
// geometry gives. The OpaqueCore tests that compare pictures go through drawnBytes, which builds a
// fresh output per call, so a plain and a fast drawing start from the same background and must end
// in equal bytes. Tests share no state, and the order they run in does not matter.
constexpr int kSide = 64;

// The mask must be square, as w also serves as the height. The clamp to w - 1 keeps 1.0 on the
// last pixel, since 1.0 * 64 would be index 64, one past the row. Fractions are cut off: 0.06 * 64
// = 3.84 reads column 3.
uint8_t at(const std::vector<uint8_t>& cov, int w, float fx, float fy) {
  // fx, fy in [0,1] from the top-left.
  int x = std::min(w - 1, static_cast<int>(fx * w)), y = std::min(w - 1, static_cast<int>(fy * w));
  return cov[static_cast<size_t>(y) * w + x];
}

// Lookup is exact and minds case: "Circle" finds nothing though "circle" does. An unknown or empty
// name must give nullopt, not some default shape.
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
    // The last argument is the corner radius in pixels, here 64 * 0.25 = 16.
    auto cov = shapeCoverage(c.shape, kSide, kSide, kSide * 0.25f);
    // Stops the test on a wrong size, because at() indexes the mask without a bounds check.
    ASSERT_EQ(cov.size(), size_t(kSide * kSide));
    uint8_t v = at(cov, kSide, c.x, c.y);
    // The gap between 55 and 200 is left for antialiased edge pixels, so sample points have to lie
    // clear of an edge. A new case whose pixel is half covered would fail either way.
    if (c.inside) EXPECT_GT(v, 200) << int(c.shape);
    else EXPECT_LT(v, 55) << int(c.shape);
  }
}

// The mean coverage of a mask is the share of the square that the shape fills, so summing v / 255
// and dividing by n * n measures its area.
TEST(Shapes, EdgesAreSmoothAndAreasRight) {
  struct Case {
    Shape shape;
    double area;  // of the unit square
    double tolerance;
  };
  // A corner of radius r loses r² - πr²/4, so four lose (4 - π)r²; with r = 0.25 that leaves about
  // 0.946 of the square. The ring is a circle less an inner one of 0.78 times its radius: 0.785 *
  // (1 - 0.608), about 0.308.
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
      // Adds 1 for a pixel that is neither nearly empty nor nearly full. A mask with hard edges
      // would leave the count at 0.
      partial += v > 10 && v < 245;
    }
    EXPECT_NEAR(sum / (n * n), c.area, c.tolerance);
    EXPECT_GT(partial, n) << "antialiased edge pixels";
  }
  // Star and heart have no area check here, just the count of soft edge pixels, which must pass 32
  // at this size.
  for (Shape s : {Shape::Star, Shape::Heart}) {
    auto cov = shapeCoverage(s, kSide, kSide);
    int partial = 0;
    for (uint8_t v : cov) partial += v > 10 && v < 245;
    EXPECT_GT(partial, kSide / 2) << int(s);
  }
}

// The star's pixels, as drawn by the test by angle of every sample (the game's star is
// 256 px; the others catch a fold that only happens to agree at one size).
TEST(Shapes, StarPixelsAreThoseOfItsTestByAngle) {
  struct Case {
    int side;
    uint64_t fnv1a;
  };
  for (const Case& c : {Case{256, 0xd4dbefb0818fad40ull}, Case{255, 0x5e0e301be5b04f80ull}, Case{100, 0x25eefb670355641dull},
                        Case{64, 0xb5438f9a9f62ef0bull}, Case{33, 0x69765de44baad922ull}}) {
    std::vector<uint8_t> cov = shapeCoverage(Shape::Star, c.side, c.side);
    uint64_t key = 14695981039346656037ull;
    // The xor has to come before the multiply, and the product wraps at 64 bits by design.
    // Multiplying by an odd number loses nothing, so a change in a single byte, even by one level,
    // always changes the final key. Unlike the other mask tests, this one has no tolerance.
    for (uint8_t v : cov) key = (key ^ v) * 1099511628211ull;
    EXPECT_EQ(key, c.fnv1a) << c.side << " px";
  }
}

TEST(Shapes, RoundedCornersStayRoundOnWideRects) {
  // A wide button: the corner radius follows the short side, the long edges stay full.
  const int w = 300, h = 60;
  auto cov = shapeCoverage(Shape::Rounded, w, h, h * 0.25f);
  EXPECT_LT(cov[0], 20);
  // Column 1 rather than 0: the outermost pixels of a rounded rect are about half covered (see the
  // distances in the next test), so full coverage starts one pixel in. The same goes for row 1
  // below.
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
      // The box is drawn in by half a pixel on each side, which puts its edge on the centres of
      // the outermost pixels. The radius is held to half the short side: corner 100 on 31x17
      // becomes 8.5.
      double hw = w / 2.0 - 0.5, hh = h / 2.0 - 0.5, r = std::clamp<double>(corner, 0, std::min(w, h) / 2.0);
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
          // Offsets from the centre of the nearest corner's circle, folded into one quadrant by
          // fabs. Both are positive only in the corner zone; elsewhere a straight edge decides.
          double qx = std::fabs(x + 0.5 - w / 2.0) - hw + r, qy = std::fabs(y + 0.5 - h / 2.0) - hh + r;
          // Signed distance, negative inside. For 31x17 with corner 2, pixel (0,0) has qx = qy =
          // 2, so d = 2.83 - 2 = 0.83, outside. Pixel (0,8) has qx = 2 and qy = -6, so d = 0,
          // right on the edge.
          double d = std::hypot(std::max(qx, 0.0), std::max(qy, 0.0)) + std::min(std::max(qx, qy), 0.0) - r;
          // Coverage falls from full to none over one pixel centred on the edge: d = 0 gives
          // 127.5, and d = -1 is already 255.
          double want = std::clamp(0.5 - d, 0.0, 1.0) * 255;
          // A tolerance of one level accepts 127.5 stored as 127 or as 128.
          ASSERT_NEAR(cov[static_cast<size_t>(y) * w + x], want, 1.0) << w << "x" << h << " corner " << corner << " at " << x << "," << y;
        }
    }
}

// What one draw leaves on a 300x240 output of that format, over a background that is
// not flat (so that any blend that differs shows): the picture as a texture tinted by
// tint (smoothed or not when mode is given), the renderer scaled and clipped as asked,
// its fills blended in that tint. draw(renderer, texture) draws.
struct Stage {
  // Applies to positions and sizes alike, so a caller who wants a given size in output pixels
  // divides by it first.
  float scale = 1;
  bool clipped = false;
  // When empty, the texture keeps the scale mode it was created with.
  std::optional<SDL_ScaleMode> mode;
};
// Returns the raw bytes of the whole output, row by row. The picture is only read to make a
// texture and stays the caller's to free.
std::vector<uint8_t> drawnBytes(Uint32 format, SDL_Surface* picture, SDL_Color tint, const Stage& stage,
                                const std::function<void(SDL_Renderer*, SDL_Texture*)>& draw) {
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, 300, 240, 32, format);
  // The casts to Uint8 wrap, so red repeats its ramp about every 37 columns. Pitch is in bytes,
  // hence the division by 4 to step in 32-bit pixels; the format passed must have four bytes per
  // pixel.
  for (int y = 0; y < out->h; ++y)
    for (int x = 0; x < out->w; ++x)
      static_cast<Uint32*>(out->pixels)[y * out->pitch / 4 + x] =
          SDL_MapRGBA(out->format, Uint8(x * 7), Uint8(y * 5), Uint8(x ^ y), 255);
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(out);
  SDL_Texture* t = SDL_CreateTextureFromSurface(r, picture);
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  if (stage.mode) SDL_SetTextureScaleMode(t, *stage.mode);
  SDL_SetTextureColorMod(t, tint.r, tint.g, tint.b);
  SDL_SetTextureAlphaMod(t, tint.a);
  SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(r, tint.r, tint.g, tint.b, tint.a);
  SDL_RenderSetScale(r, stage.scale, stage.scale);
  // The clip is in the units of the scale set above: at 1.5 it covers about 90x105 output pixels,
  // so the scale has to be set first.
  if (stage.clipped) {
    SDL_Rect clip{35, 28, 60, 70};
    SDL_RenderSetClipRect(r, &clip);
  }
  draw(r, t);
  // The renderer may queue its commands; without the flush the pixels read below could lack the
  // drawing.
  SDL_RenderFlush(r);
  const auto* p = static_cast<const uint8_t*>(out->pixels);
  std::vector<uint8_t> bytes(p, p + static_cast<size_t>(out->pitch) * out->h);
  // Destroying the renderer also frees its texture t. It goes before the surface it draws on, and
  // both go after the bytes are copied out.
  SDL_DestroyRenderer(r);
  SDL_FreeSurface(out);
  return bytes;
}

// A tinted shape copied in pieces (its opaque inside filled) must leave the very pixels
// of the whole copy, wherever it lands and however it is clipped; where it could not,
// it must refuse and draw nothing.
TEST(OpaqueCore, SplitCopyDrawsTheWholeCopysPixels) {
  struct Piece {
    Shape shape;
    int w, h, corner;
  };
  const Piece pieces[] = {{Shape::Rounded, 240, 184, 46}, {Shape::Rounded, 40, 200, 10}, {Shape::Circle, 64, 64, -1},
                          {Shape::Rounded, 12, 12, 3}};
  struct Place {
    float x, y, scale;
    bool clipped;
  };
  // Whole and fractional positions, pictures hanging over the top left and the bottom right of the
  // output, a clip, and a scale with and without one. Rounding and cut edges are where pieces
  // could part from the whole copy.
  const Place places[] = {{10, 20, 1, false},      {10.6f, 20.3f, 1, false}, {-30.5f, -10.2f, 1, false},
                          {250, 190, 1, false},    {40, 30, 1, true},        {20, 15, 1.5f, false},
                          {13.3f, 7.9f, 1.5f, true}};
  // Opaque, see-through, and see-through white (a pale panel over a backdrop).
  const SDL_Color tints[] = {{29, 78, 216, 255}, {29, 78, 216, 200}, {255, 255, 255, 224}};
  for (const Piece& piece : pieces)
    for (const Place& place : places)
      for (SDL_Color tint : tints)
      for (Uint32 format : {SDL_PIXELFORMAT_RGB888, SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGBA32}) {
        SCOPED_TRACE(::testing::Message() << "shape " << static_cast<int>(piece.shape) << " " << piece.w << "x" << piece.h
                                          << " at " << place.x << "," << place.y << " scale " << place.scale
                                          << (place.clipped ? " clipped" : "") << " tint " << int(tint.r) << ","
                                          << int(tint.g) << "," << int(tint.b) << "," << int(tint.a) << " format "
                                          << SDL_GetPixelFormatName(format));
        SDL_Surface* shape = TextureCache::shapeSurface(piece.shape, piece.w, piece.h, piece.corner);
        OpaqueCore core = OpaqueCore::of(shape);
        // Each piece in the table, even the 12x12 one, must have an opaque inside, or there would
        // be nothing to split.
        ASSERT_TRUE(core.any());
        // Dividing by the scale keeps the copy at the picture's own pixel size: 240 / 1.5 = 160
        // units, drawn as 240 pixels. A shape with soft edges that is stretched gets refused, as a
        // later test checks.
        SDL_FRect dst{place.x, place.y, piece.w / place.scale, piece.h / place.scale};
        Stage stage{place.scale, place.clipped, std::nullopt};
        std::vector<uint8_t> drawn[2];
        for (int split = 0; split < 2; ++split)
          drawn[split] = drawnBytes(format, shape, tint, stage, [&](SDL_Renderer* r, SDL_Texture* t) {
            // A failed ASSERT here leaves just the lambda; drawnBytes still finishes and frees
            // what it made.
            if (split) ASSERT_TRUE(drawSplit(r, t, core, dst, tint));
            else SDL_RenderCopyF(r, t, nullptr, &dst);
          });
        SDL_FreeSurface(shape);
        // Exact equality over 300 * 240 * 4 = 288000 bytes; a single level of difference in one
        // channel fails.
        EXPECT_TRUE(drawn[0] == drawn[1]);
      }
}

// The same for a texture opaque all over (a plain rect's), stretched as a panel is: a
// fill of where SDL puts the copy, smoothed or not; and an opaque fill unblended.
TEST(OpaqueCore, AStretchedSolidCopyAndAnOpaqueFillDrawTheirBlendedPixels) {
  struct Place {
    SDL_FRect dst;
    float scale;
    bool clipped;
  };
  // Sizes here have nothing to do with the 8x8 picture, so nearly all of these are stretched. The
  // last is 0.4 pixels wide, which cuts to 0 and takes the refusing path below.
  const Place places[] = {{{0, 0, 300, 240}, 1, false},     {{10.6f, 20.3f, 200.7f, 3.2f}, 1, false},
                          {{-30.5f, -10.2f, 400, 90}, 1, false}, {{40, 30, 180, 150}, 1, true},
                          {{20.3f, 15.1f, 120, 77.7f}, 1.5f, false}, {{13.3f, 7.9f, 90, 60}, 1.5f, true},
                          {{5, 5, 0.4f, 30}, 1, false}};
  const SDL_Color tints[] = {{255, 248, 231, 255}, {13, 19, 38, 153}};
  SDL_Surface* rect = TextureCache::shapeSurface(Shape::Rect, 8, 8);
  OpaqueCore core = OpaqueCore::of(rect);
  for (const Place& place : places)
    for (SDL_Color tint : tints)
    for (SDL_ScaleMode mode : {SDL_ScaleModeNearest, SDL_ScaleModeLinear})
      for (Uint32 format : {SDL_PIXELFORMAT_RGB888, SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGBA32})
        for (bool fill : {false, true}) {
          SCOPED_TRACE(::testing::Message() << (fill ? "fill" : "copy") << " at " << place.dst.x << "," << place.dst.y << " "
                                            << place.dst.w << "x" << place.dst.h << " scale " << place.scale
                                            << (place.clipped ? " clipped" : "") << " alpha " << int(tint.a) << " mode "
                                            << mode << " format "
                                            << SDL_GetPixelFormatName(format));
          if (fill && tint.a != 255) continue;  // only an opaque fill goes unblended
          std::vector<uint8_t> drawn[2];
          for (int fast = 0; fast < 2; ++fast) {
            auto draw = [&](SDL_Renderer* r, SDL_Texture* t) {
              if (fill) {
                // At alpha 255 blending gives the source colour itself, so writing it straight
                // over the background must leave the same pixels.
                if (fast) SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
                SDL_RenderFillRectF(r, &place.dst);
              } else if (fast) {
                // Nothing to fill where the copy is less than a pixel wide.
                bool fills = static_cast<int>(place.dst.w * place.scale) > 0;
                // Only the width is tested, since the heights in the table are all above one
                // pixel. For 0.4 * 1 the cast gives 0 and drawSplit must return false.
                EXPECT_EQ(drawSplit(r, t, core, place.dst, tint), fills);
                // The caller's duty after a refusal: draw the whole copy instead. Had drawSplit
                // drawn something before refusing, a see-through tint would be blended twice and
                // the bytes would differ.
                if (!fills) SDL_RenderCopyF(r, t, nullptr, &place.dst);
              } else {
                SDL_RenderCopyF(r, t, nullptr, &place.dst);
              }
            };
            drawn[fast] = drawnBytes(format, rect, tint, {place.scale, place.clipped, mode}, draw);
          }
          EXPECT_TRUE(drawn[0] == drawn[1]);
        }
  SDL_FreeSurface(rect);
}

TEST(OpaqueCore, RefusesWhatItCannotDrawAlike) {
  SDL_Surface* shape = TextureCache::shapeSurface(Shape::Rounded, 100, 60, 15);
  OpaqueCore core = OpaqueCore::of(shape);
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, 200, 120, 32, SDL_PIXELFORMAT_RGB888);
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(out);
  SDL_Texture* t = SDL_CreateTextureFromSurface(r, shape);
  struct Case {
    const char* what;
    SDL_FRect dst;
    SDL_Color color;
  };
  // Each case has one reason to be refused. The first keeps the picture's size of 100x60, leaving
  // the opaque white tint as the cause; the second uses a tint that splits well elsewhere, leaving
  // the stretch by one pixel.
  const Case cases[] = {{"opaque white: another blend", {0, 0, 100, 60}, {255, 255, 255, 255}},
                        {"scaled, with edges", {0, 0, 101, 60}, {29, 78, 216, 255}}};
  for (const Case& c : cases) EXPECT_FALSE(drawSplit(r, t, core, c.dst, c.color)) << c.what;
  // The ring's band has well covered pixels too, yet any() must be false for it.
  SDL_Surface* ring = TextureCache::shapeSurface(Shape::Ring, 64, 64);
  EXPECT_FALSE(OpaqueCore::of(ring).any()) << "a ring has no inside";
  SDL_FreeSurface(ring);
  SDL_DestroyRenderer(r);
  SDL_FreeSurface(out);
  SDL_FreeSurface(shape);
}

TEST(Letterbox, MapsWindowPointsIntoTheGameFrame) {
  struct Case {
    int w, h;
    float scale, offsetX, offsetY;
  };
  // The scale is the smaller of w / 1280 and h / 800, and the space left over is halved into two
  // bars. For 1920x1080 that is min(1.5, 1.35) = 1.35; the frame is 1728 wide, and the 192 left
  // make an offset of 96.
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
    // Centre and two opposite corners of the frame, then the window's own corner. Points in a bar
    // are not clamped: at 1920x1080 the window's (0,0) maps to x = -96 / 1.35, about -71.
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
      // toReference works out the fit from the window size by itself, while toWindow uses the box
      // made above; the round trip shows that the two agree.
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
  // All three choices with and without a GPU. Only "auto" looks at the GPU: "software" holds even
  // when there is one, and "gpu" is not turned into software when there is none.
  const Case cases[] = {{"auto", false, true},     {"auto", true, false},     {"software", true, true},
                        {"software", false, true}, {"gpu", false, false},     {"gpu", true, false}};
  for (const Case& c : cases) EXPECT_EQ(GameWindow::wantsSoftware(c.choice, c.gpu), c.software) << c.choice << c.gpu;
}

}  // namespace
}  // namespace playroom::render
