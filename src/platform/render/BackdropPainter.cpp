// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/render/BackdropPainter.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "platform/base/ScreenSpace.h"
#include "platform/parts/Backdrop.h"
#include "platform/render/Fnv1a.h"

namespace playroom::render {

namespace {

// Shapes are laid out in reference pixels whatever the output size; the canvas scale turns them
// into output pixels.
constexpr float kW = kFrameWidth, kH = kFrameHeight, kUnit = kPixelsPerUIUnit;
constexpr float kPi = 3.14159265358979f;

// Straight-alpha "over" straight into the opaque RGBA surface that becomes the texture
// (no float copy of the frame: that would cost 12 MiB at 1280x800).
class Canvas {
 public:
  // The row range is cut to the surface, so loops between rowBegin() and rowEnd() stay inside the
  // pixels. The scale comes from the width alone and serves both axes, so w and h must keep the
  // frame's proportions.
  Canvas(void* pixels, int pitch, int w, int h, int rowBegin, int rowEnd)
      : pixels_(static_cast<uint8_t*>(pixels)), pitch_(pitch), w_(w), h_(h), y0_(std::max(rowBegin, 0)),
        y1_(std::min(rowEnd, h)), scale_(static_cast<float>(w) / kW) {}
  int w() const { return w_; }
  int h() const { return h_; }
  // The rows this canvas may paint.
  int rowBegin() const { return y0_; }
  int rowEnd() const { return y1_; }
  float scale() const { return scale_; }
  // Rows are pitch bytes apart, which may be more than w * 4. There is no bounds check: callers
  // stay within the canvas's columns and rows.
  uint8_t* at(int x, int y) { return pixels_ + static_cast<size_t>(y) * pitch_ + x * 4; }
  // Overwrites the pixel and ignores c.a, so it suits only opaque colors.
  void set(int x, int y, Color c) {
    uint8_t* p = at(x, y);
    p[0] = byte(c.r);
    p[1] = byte(c.g);
    p[2] = byte(c.b);
    p[3] = 255;
  }
  // The stored alpha is left alone, which relies on sky() having made it 255. A channel at 55
  // blended with 1.0 at a = 0.5 becomes 55 + (255 - 55) * 0.5 = 155.
  void blend(int x, int y, Color c, float coverage) {
    float a = std::clamp(c.a * coverage, 0.0f, 1.0f);
    if (a <= 0) return;
    uint8_t* p = at(x, y);
    p[0] = byte((p[0] + (c.r * 255 - p[0]) * a) / 255);
    p[1] = byte((p[1] + (c.g * 255 - p[1]) * a) / 255);
    p[2] = byte((p[2] + (c.b * 255 - p[2]) * a) / 255);
  }
  // Visits the output pixels whose centers fall in a reference-frame box, with the
  // pixel center in reference coordinates.
  template <class F>
  void box(float x0, float y0, float x1, float y1, F&& f) {
    // The bounds round outward, so f also gets pixels just outside the box and must give them no
    // coverage itself. Clipping to the canvas's rows changes no coordinates passed to f, so shapes
    // crossing two strips meet without a seam.
    int ix0 = std::max(0, static_cast<int>(std::floor(x0 * scale_))), iy0 = std::max(y0_, static_cast<int>(std::floor(y0 * scale_)));
    int ix1 = std::min(w(), static_cast<int>(std::ceil(x1 * scale_)) + 1), iy1 = std::min(y1_, static_cast<int>(std::ceil(y1 * scale_)) + 1);
    for (int y = iy0; y < iy1; ++y)
      for (int x = ix0; x < ix1; ++x) f(x, y, (x + 0.5f) / scale_, (y + 0.5f) / scale_);
  }

 private:
  static uint8_t byte(float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255 + 0.5f); }
  uint8_t* pixels_;
  int pitch_, w_, h_, y0_, y1_;
  float scale_;
};

Color mix(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
Color withAlpha(Color c, float a) { return {c.r, c.g, c.b, a}; }

// Coverage of an edge at signed distance d (reference px, inside > 0) for one output pixel.
float edge(float d, float scale) { return std::clamp(d * scale + 0.5f, 0.0f, 1.0f); }

// Distances here are a few thousand pixels at most: no need for hypot's care (or cost).
float dist(float x, float y) { return std::sqrt(x * x + y * y); }

// From UI units, with the origin at the frame's center and y up, to reference pixels with y down.
Vec2 ui(float x, float y) { return {kW / 2 + x * kUnit, kH / 2 - y * kUnit}; }

void circle(Canvas& c, Vec2 center, float r, Color col) {
  // The extra pixel on each side leaves room for the soft edge, which reaches beyond the radius.
  c.box(center.x - r - 1, center.y - r - 1, center.x + r + 1, center.y + r + 1, [&](int x, int y, float fx, float fy) {
    c.blend(x, y, col, edge(r - dist(fx - center.x, fy - center.y), c.scale()));
  });
}

void roundedRect(Canvas& c, Vec2 center, float w, float h, float radius, Color col) {
  float hw = w / 2, hh = h / 2;
  // A radius above half a side would make the inner box below negative.
  radius = std::min({radius, hw, hh});
  c.box(center.x - hw - 1, center.y - hh - 1, center.x + hw + 1, center.y + hh + 1, [&](int x, int y, float fx, float fy) {
    // Distance to the box shrunk by the radius, then compared with the radius. For 100 x 40 with
    // radius 10, the middle of the right side has qx = 10 and qy = -10, so outside is 10 and
    // coverage is half.
    float qx = std::fabs(fx - center.x) - (hw - radius), qy = std::fabs(fy - center.y) - (hh - radius);
    float outside = dist(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f);
    c.blend(x, y, col, edge(radius - outside, c.scale()));
  });
}

// A capsule from a to b with the given half width.
void capsule(Canvas& c, Vec2 a, Vec2 b, float half, Color col) {
  float x0 = std::min(a.x, b.x) - half - 1, x1 = std::max(a.x, b.x) + half + 1;
  float y0 = std::min(a.y, b.y) - half - 1, y1 = std::max(a.y, b.y) + half + 1;
  // The floor keeps the division below defined when a and b coincide; t is then 0 and the capsule
  // is a circle.
  float dx = b.x - a.x, dy = b.y - a.y, len2 = std::max(dx * dx + dy * dy, 1e-6f);
  c.box(x0, y0, x1, y1, [&](int x, int y, float fx, float fy) {
    float t = std::clamp(((fx - a.x) * dx + (fy - a.y) * dy) / len2, 0.0f, 1.0f);
    float d = dist(fx - (a.x + t * dx), fy - (a.y + t * dy));
    c.blend(x, y, col, edge(half - d, c.scale()));
  });
}

void sky(Canvas& c, const Backdrop& b) {
  for (int y = c.rowBegin(); y < c.rowEnd(); ++y) {
    // The color depends on the row alone, so one pixel is computed and its four bytes are copied
    // along the row.
    c.set(0, y, mix(b.skyTop, b.skyBottom, std::clamp((y + 0.5f) / c.scale() / kH, 0.0f, 1.0f)));
    uint32_t px;
    std::memcpy(&px, c.at(0, y), 4);
    auto* row = reinterpret_cast<uint32_t*>(c.at(0, y));
    std::fill(row + 1, row + c.w(), px);
  }
}

void sun(Canvas& c, const Backdrop& b) {
  // Besides hiding the sun, this keeps glow above zero for the division below.
  if (!b.sun || b.sunRadius <= 0) return;
  Vec2 center = ui(b.sunPos.x, b.sunPos.y);
  float r = b.sunRadius * kUnit;
  float glow = 2.5f * r;
  Color halo = withAlpha(b.sunColor, 0.45f * b.sunColor.a);
  c.box(center.x - glow, center.y - glow, center.x + glow, center.y + glow, [&](int x, int y, float fx, float fy) {
    // Fades smoothly from the center to nothing at 2.5 radii: at 1.25 radii t is 0.5 and so is the
    // coverage.
    float t = std::clamp(1 - dist(fx - center.x, fy - center.y) / glow, 0.0f, 1.0f);
    c.blend(x, y, halo, t * t * (3 - 2 * t));
  });
  Color ray = withAlpha(mix(b.sunColor, {1, 1, 1, 1}, 0.15f), 0.85f * b.sunColor.a);
  for (int i = 0; i < 10; ++i) {
    // Ten rays 36 degrees apart, measured clockwise from straight up. Starting at 18 leaves the
    // top midway between two rays.
    float rad = (i * 36.0f + 18) * kPi / 180;
    Vec2 dir{std::sin(rad), -std::cos(rad)};
    // The round ends add 0.1 r, so a ray spans 1.15 r to 1.75 r and leaves a gap around the disc.
    capsule(c, {center.x + dir.x * r * 1.25f, center.y + dir.y * r * 1.25f},
            {center.x + dir.x * r * 1.65f, center.y + dir.y * r * 1.65f}, r * 0.1f, ray);
  }
  circle(c, center, r, b.sunColor);
  // A highlight toward the upper left; it reaches about 0.86 r from the center, so it stays within
  // the disc.
  circle(c, {center.x - r * 0.22f, center.y - r * 0.22f}, r * 0.55f,
         withAlpha(mix(b.sunColor, {1, 1, 1, 1}, 0.45f), 0.55f * b.sunColor.a));
}

void clouds(Canvas& c, const Backdrop& b) {
  struct Puff {
    float x, y, r;
  };
  // Offsets and radii in units of the cloud's scale, y up.
  static constexpr Puff kPuffs[] = {{-0.8f, 0, 0.5f}, {-0.2f, 0.28f, 0.66f}, {0.5f, 0.12f, 0.55f}, {1.0f, -0.08f, 0.4f}};
  for (const Cloud& cl : b.clouds) {
    float s = cl.scale;
    for (int layer = 0; layer < 2; ++layer) {
      // A pale blue underside first, then the white puffs over it.
      Color col = layer == 0 ? Color{0.8f, 0.87f, 0.96f, 0.9f} : Color{1, 1, 1, 1};
      float dx = layer == 0 ? 0.05f : 0, dy = layer == 0 ? -0.1f : 0;
      for (const Puff& p : kPuffs) circle(c, ui(cl.pos.x + (p.x + dx) * s, cl.pos.y + (p.y + dy) * s), p.r * s * kUnit, col);
      // Fills the gaps between puffs and gives a flat base: its bottom, at -0.2 - 0.3 = -0.5, is
      // level with the lowest puff's.
      roundedRect(c, ui(cl.pos.x + (0.05f + dx) * s, cl.pos.y + (-0.2f + dy) * s), 2.5f * s * kUnit, 0.6f * s * kUnit,
                  0.15f * s * kUnit, col);
    }
  }
}

void hills(Canvas& c, const Backdrop& b) {
  // The crest's height for each column, in reference pixels, refilled for each hill. Later hills
  // cover earlier ones.
  std::vector<float> crest(static_cast<size_t>(c.w()));
  for (const Hill& hill : b.hills) {
    Color top = mix(hill.color, {1, 1, 1, hill.color.a}, 0.08f);
    Color bottom{hill.color.r * 0.78f, hill.color.g * 0.78f, hill.color.b * 0.78f, hill.color.a};
    Color rim = withAlpha(mix(hill.color, {1, 1, 0.85f, 1}, 0.45f), 0.6f * hill.color.a);
    // Keeps the sine's division away from zero.
    float wl = std::fabs(hill.wavelength) > 0.01f ? hill.wavelength : 0.01f;
    // Smallest y, as y grows downward; it lets the loop below skip the rows above the hill.
    float highest = kH;
    for (int x = 0; x < c.w(); ++x) {
      float ux = ((x + 0.5f) / c.scale() - kW / 2) / kUnit;
      crest[static_cast<size_t>(x)] = ui(0, hill.baseY + hill.amplitude * std::sin(2 * kPi * ux / wl + hill.phase)).y;
      highest = std::min(highest, crest[static_cast<size_t>(x)]);
    }
    // Row by row, for the cache; only rows at or below the highest crest.
    for (int y = std::max(c.rowBegin(), static_cast<int>(std::floor(highest * c.scale())) - 1); y < c.rowEnd(); ++y) {
      float fy = (y + 0.5f) / c.scale();
      for (int x = 0; x < c.w(); ++x) {
        float cr = crest[static_cast<size_t>(x)];
        float cover = edge(fy - cr, c.scale());
        if (cover <= 0) continue;
        // Darkens from the crest to just below the frame's bottom. The floor of 1 covers a crest
        // at or under that point.
        Color col = mix(top, bottom, std::clamp((fy - cr) / std::max(kH + 2 - cr, 1.0f), 0.0f, 1.0f));
        float rimT = (fy - cr) / 14;
        // All three conditions matter, since set() ignores coverage and alpha and would drop the
        // rim light.
        if (cover >= 1 && rimT >= 1 && col.a >= 1) {
          c.set(x, y, col);  // the hill's body is opaque: no blending
          continue;
        }
        c.blend(x, y, col, cover);
        // A soft rim of light just under the crest.
        if (rimT < 1) c.blend(x, y, rim, (1 - rimT) * cover);
      }
    }
  }
}

}  // namespace

SDL_Surface* paintBackdrop(const Backdrop& b, int w, int h) {
  if (w <= 0 || h <= 0) return nullptr;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  if (!s) return nullptr;
  paintBackdropRows(b, s->pixels, s->pitch, w, h, 0, h);
  return s;
}

// Each strip runs all layers in this order, clipped to its rows. The sky must come first: it
// overwrites whatever the memory held and sets the alpha that blending keeps.
void paintBackdropRows(const Backdrop& b, void* pixels, int pitch, int w, int h, int rowBegin, int rowEnd) {
  Canvas c(pixels, pitch, w, h, rowBegin, rowEnd);
  sky(c, b);
  sun(c, b);
  clouds(c, b);
  hills(c, b);
}

// Any new value the painting reads must be mixed in here too, or BackdropCache will go on
// returning the picture of the old look. The sun's values count even while it is hidden, so
// changing them then still causes a repaint.
uint64_t backdropKey(const Backdrop& b) {
  uint64_t h = kFnvStart;
  fnvMixValue(h, b.skyTop);
  fnvMixValue(h, b.skyBottom);
  fnvMixValue(h, b.sun);
  fnvMixValue(h, b.sunPos);
  fnvMixValue(h, b.sunRadius);
  fnvMixValue(h, b.sunColor);
  for (const Cloud& c : b.clouds) {
    fnvMixValue(h, c.pos);
    fnvMixValue(h, c.scale);
  }
  for (const Hill& hl : b.hills) {
    fnvMixValue(h, hl.color);
    fnvMixValue(h, hl.baseY);
    fnvMixValue(h, hl.amplitude);
    fnvMixValue(h, hl.wavelength);
    fnvMixValue(h, hl.phase);
  }
  return h;
}

}  // namespace playroom::render
