// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/render/Shapes.h"

#include <algorithm>
#include <cmath>

namespace playroom::render {

namespace {

constexpr float kPi = 3.14159265358979f;

uint8_t toByte(float coverage) {
  // Most pixels are plainly inside or outside: no rounding call for them.
  if (coverage >= 1.0f) return 255;
  if (!(coverage > 0.0f)) return 0;
  return static_cast<uint8_t>(std::lround(coverage * 255.0f));
}

// Signed distance (pixels, negative inside) to a rounded box centered at 0.
float roundedBoxDistance(float px, float py, float halfW, float halfH, float r) {
  float qx = std::fabs(px) - halfW + r;
  float qy = std::fabs(py) - halfH + r;
  // Only the corners need the square root: along the edges and inside, the distance to
  // the box is one coordinate (exactly what hypot gives with the other at 0).
  float outside = qx > 0 && qy > 0 ? std::hypot(qx, qy) : std::max(qx, 0.0f) + std::max(qy, 0.0f);
  return outside + std::min(std::max(qx, qy), 0.0f) - r;
}

// Inside tests on the unit square [-1,1]^2 with y up, for the shapes that have no
// simple distance; they are supersampled instead.

// Five points, one straight up; inner radius ~0.45 of the outer gives a friendly star.
constexpr float kStarOuter = 0.98f, kStarInner = 0.46f;

// The star's test by angle: which point's sector the sample is in, folded onto one edge.
// Its pixels are the star's look; it runs only where the quick test below cannot tell.
bool insideStarByAngle(float x, float y) {
  float r = std::hypot(x, y);
  if (r > kStarOuter) return false;
  float a = std::atan2(x, y);  // 0 at the top, clockwise
  float sector = 2 * kPi / 5;
  float t = std::fmod(a + kPi * 2 + sector / 2, sector) - sector / 2;  // -s/2..s/2 from a point
  // The edge between a point (angle 0, outer) and a valley (angle s/2, inner), as a line.
  float at = std::fabs(t);
  float px = 0, py = kStarOuter;  // the point
  float vx = kStarInner * std::sin(sector / 2), vy = kStarInner * std::cos(sector / 2);  // valley
  float sx = r * std::sin(at), sy = r * std::cos(at);
  // Inside when on the origin's side of the point-valley line.
  float cross = (vx - px) * (sy - py) - (vy - py) * (sx - px);
  float crossOrigin = (vx - px) * (0 - py) - (vy - py) * (0 - px);
  return (cross > 0) == (crossOrigin > 0);
}

// The directions of the five points and the first valley, worked out once: with them a
// sample is folded onto its point's edge by dot products, no trigonometry.
struct StarCorners {
  float pointX[5], pointY[5];
  float valleyX, valleyY;
  float edgeLength;
};

const StarCorners& starCorners() {
  static const StarCorners corners = [] {
    StarCorners c{};
    const float sector = 2 * kPi / 5;
    for (int k = 0; k < 5; ++k) {
      c.pointX[k] = std::sin(k * sector);
      c.pointY[k] = std::cos(k * sector);
    }
    c.valleyX = kStarInner * std::sin(sector / 2);
    c.valleyY = kStarInner * std::cos(sector / 2);
    c.edgeLength = std::hypot(c.valleyX, c.valleyY - kStarOuter);
    return c;
  }();
  return corners;
}

// The same star: a sample plainly inside or outside (farther from the outline than the
// two tests' rounding could ever differ) is told by the folded edge; one on the outline
// goes to the test by angle, so every pixel is as that test makes it.
bool insideStar(float x, float y) {
  constexpr float kMargin = 1e-4f;  // of the unit square; the tests differ by ~1e-6
  float r2 = x * x + y * y;
  if (r2 > kStarOuter * kStarOuter * (1 + 10 * kMargin)) return false;
  if (r2 > kStarOuter * kStarOuter * (1 - 10 * kMargin)) return insideStarByAngle(x, y);
  const StarCorners& c = starCorners();
  int point = 0;
  float along = x * c.pointX[0] + y * c.pointY[0];  // toward the nearest point
  for (int k = 1; k < 5; ++k) {
    float d = x * c.pointX[k] + y * c.pointY[k];
    if (d > along) {
      along = d;
      point = k;
    }
  }
  float across = std::fabs(x * c.pointY[point] - y * c.pointX[point]);
  // Negative on the origin's side of the point-valley line, in units of the edge.
  float side = c.valleyX * (along - kStarOuter) - (c.valleyY - kStarOuter) * across;
  if (std::fabs(side) > kMargin * c.edgeLength) return side < 0;
  return insideStarByAngle(x, y);
}

bool insideHeart(float x, float y) {
  // The classic implicit heart, scaled to fill the square.
  float hx = x * 1.2f, hy = (y + 0.12f) * 1.25f;
  float a = hx * hx + hy * hy - 1;
  return a * a * a - hx * hx * hy * hy * hy <= 0;
}

template <class Inside>
std::vector<uint8_t> supersample(int w, int h, Inside inside) {
  constexpr int k = 4;
  std::vector<uint8_t> out(static_cast<size_t>(w) * h);
  for (int j = 0; j < h; ++j)
    for (int i = 0; i < w; ++i) {
      int hits = 0;
      for (int sj = 0; sj < k; ++sj)
        for (int si = 0; si < k; ++si) {
          float x = ((i + (si + 0.5f) / k) / w) * 2 - 1;
          float y = 1 - ((j + (sj + 0.5f) / k) / h) * 2;
          hits += inside(x, y);
        }
      out[static_cast<size_t>(j) * w + i] = toByte(hits / float(k * k));
    }
  return out;
}

}  // namespace

std::optional<Shape> shapeFromName(std::string_view n) {
  if (n == "rect") return Shape::Rect;
  if (n == "rounded") return Shape::Rounded;
  if (n == "circle") return Shape::Circle;
  if (n == "star") return Shape::Star;
  if (n == "heart") return Shape::Heart;
  if (n == "ring") return Shape::Ring;
  if (n == "glow") return Shape::Glow;
  return std::nullopt;
}

bool shapeMadePerSize(Shape s) { return s == Shape::Rounded; }

std::vector<uint8_t> shapeCoverage(Shape s, int w, int h, float cornerPx) {
  w = std::max(w, 1);
  h = std::max(h, 1);
  if (s == Shape::Star) return supersample(w, h, insideStar);
  if (s == Shape::Heart) return supersample(w, h, insideHeart);

  std::vector<uint8_t> out(static_cast<size_t>(w) * h);
  float halfW = w / 2.0f, halfH = h / 2.0f;
  float radius = std::min(halfW, halfH);
  float corner = std::clamp(cornerPx, 0.0f, radius);
  int straightRow = -1;  // a row of a rounded box between its corners, once made
  for (int j = 0; j < h; ++j) {
    uint8_t* row = out.data() + static_cast<size_t>(j) * w;
    if (s == Shape::Rounded) {
      // Rows come in mirrored pairs, and (corners of half a pixel or more) every row
      // between the corners is the same: inside it all is plainly covered but the sides.
      if (j >= (h + 1) / 2) {
        std::copy_n(out.data() + static_cast<size_t>(h - 1 - j) * w, w, row);
        continue;
      }
      float qy = std::fabs(j + 0.5f - halfH) - (halfH - 0.5f) + corner;
      if (corner >= 0.5f && qy <= 0) {
        if (straightRow >= 0) {
          std::copy_n(out.data() + static_cast<size_t>(straightRow) * w, w, row);
          continue;
        }
        straightRow = j;
      }
    }
    for (int i = 0; i < w; ++i) {
      float px = i + 0.5f - halfW, py = j + 0.5f - halfH;
      float c = 1;
      switch (s) {
        case Shape::Rect:
          c = 1;
          break;
        case Shape::Rounded:
          c = 0.5f - roundedBoxDistance(px, py, halfW - 0.5f, halfH - 0.5f, corner);
          break;
        case Shape::Circle:
        case Shape::Ring:
        case Shape::Glow: {
          // Circles fill the square; drawn into a non-square rect they become ellipses.
          float nx = px / halfW, ny = py / halfH;
          float d = std::hypot(nx, ny) * radius;  // pixels from the center
          if (s == Shape::Circle) {
            c = radius - 0.5f - d + 0.5f;
          } else if (s == Shape::Ring) {
            float thickness = radius * 0.22f;
            float mid = radius - 0.5f - thickness / 2;
            c = thickness / 2 - std::fabs(d - mid) + 0.5f;
          } else {
            float t = std::clamp(1 - d / radius, 0.0f, 1.0f);
            c = t * t * (3 - 2 * t);  // smoothstep: soft all the way to the edge
          }
          break;
        }
        default:
          break;
      }
      row[i] = toByte(c);
    }
  }
  return out;
}

}  // namespace playroom::render
