// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/render/OpaqueCore.h"

#include <algorithm>
#include <vector>

namespace playroom::render {

namespace {
struct Run {
  int a = 0, b = 0;  // [a, b); empty when b <= a
};

// The biggest box of whole runs around the middle line: lines are added one at a time,
// above or below, whichever keeps the box wider, and the biggest area seen wins.
// runs[i]: line i's opaque run through the middle (across the other axis).
void biggestBox(const std::vector<Run>& runs, int* lo, int* hi, int* a, int* b) {
  int n = static_cast<int>(runs.size()), mid = n / 2;
  *lo = *hi = mid;
  *a = *b = 0;
  if (n == 0 || runs[mid].b <= runs[mid].a) return;
  int l = mid, h = mid + 1, ia = runs[mid].a, ib = runs[mid].b;
  long best = -1;
  for (;;) {
    long area = long(h - l) * (ib - ia);
    if (area > best) best = area, *lo = l, *hi = h, *a = ia, *b = ib;
    int upA = l > 0 ? std::max(ia, runs[l - 1].a) : 0, upB = l > 0 ? std::min(ib, runs[l - 1].b) : 0;
    int downA = h < n ? std::max(ia, runs[h].a) : 0, downB = h < n ? std::min(ib, runs[h].b) : 0;
    int up = upB - upA, down = downB - downA;
    if (up <= 0 && down <= 0) break;
    if (up >= down) --l, ia = upA, ib = upB;
    else ++h, ia = downA, ib = downB;
  }
}
}  // namespace

OpaqueCore OpaqueCore::of(const SDL_Surface* s) {
  OpaqueCore c;
  if (!s || s->format->format != SDL_PIXELFORMAT_RGBA32 || s->w > INT16_MAX || s->h > INT16_MAX) return c;
  c.w = static_cast<int16_t>(s->w);
  c.h = static_cast<int16_t>(s->h);
  auto opaque = [s](int x, int y) {
    const auto* p = static_cast<const uint8_t*>(s->pixels) + static_cast<size_t>(y) * s->pitch + x * 4;
    return p[0] == 255 && p[1] == 255 && p[2] == 255 && p[3] == 255;
  };
  int cx = s->w / 2, cy = s->h / 2;
  // Each row's run through the middle column, and each column's through the middle row.
  std::vector<Run> rows(static_cast<size_t>(s->h)), columns(static_cast<size_t>(s->w));
  for (int y = 0; y < s->h; ++y) {
    if (!opaque(cx, y)) continue;
    Run& r = rows[static_cast<size_t>(y)];
    for (r.a = cx; r.a > 0 && opaque(r.a - 1, y);) --r.a;
    for (r.b = cx + 1; r.b < s->w && opaque(r.b, y);) ++r.b;
  }
  for (int x = 0; x < s->w; ++x) {
    if (!opaque(x, cy)) continue;
    Run& r = columns[static_cast<size_t>(x)];
    for (r.a = cy; r.a > 0 && opaque(x, r.a - 1);) --r.a;
    for (r.b = cy + 1; r.b < s->h && opaque(x, r.b);) ++r.b;
  }
  int lo, hi, a, b;
  biggestBox(rows, &lo, &hi, &a, &b);
  c.wide = {int16_t(a), int16_t(lo), int16_t(b), int16_t(hi)};
  biggestBox(columns, &lo, &hi, &a, &b);
  c.tall = {int16_t(lo), int16_t(a), int16_t(hi), int16_t(b)};
  if (c.wide.empty()) return {};
  // The tall box adds only what reaches past the wide one: at least its rows.
  c.tall.y0 = std::min(c.tall.y0, c.wide.y0);
  c.tall.y1 = std::max(c.tall.y1, c.wide.y1);
  if (c.tall.x0 >= c.tall.x1) c.tall = {c.wide.x0, c.wide.y0, c.wide.x0, c.wide.y1};
  return c;
}

namespace {
// The split itself, in output pixels, with the fill's color and blend set: the inside's
// boxes filled, the rest of the copy at d copied from the texture.
void splitInto(SDL_Renderer* sdl, SDL_Texture* t, const OpaqueCore& core, const SDL_Rect& d) {
  auto fill = [&](int x0, int y0, int x1, int y1) {
    if (x1 <= x0 || y1 <= y0) return;
    SDL_Rect r{d.x + x0, d.y + y0, x1 - x0, y1 - y0};
    SDL_RenderFillRect(sdl, &r);
  };
  auto copy = [&](int x0, int y0, int x1, int y1) {
    if (x1 <= x0 || y1 <= y0) return;
    SDL_Rect src{x0, y0, x1 - x0, y1 - y0}, to{d.x + x0, d.y + y0, x1 - x0, y1 - y0};
    SDL_RenderCopy(sdl, t, &src, &to);
  };
  const OpaqueCore::Box &wide = core.wide, &tall = core.tall;
  fill(wide.x0, wide.y0, wide.x1, wide.y1);
  fill(tall.x0, tall.y0, tall.x1, wide.y0);
  fill(tall.x0, wide.y1, tall.x1, tall.y1);
  // The rest, band by band of rows: what lies beside the filled boxes is copied.
  auto beside = [&](int y0, int y1, int x0, int x1) {
    copy(0, y0, x0, y1);
    copy(x1, y0, core.w, y1);
  };
  copy(0, 0, core.w, tall.y0);
  beside(tall.y0, wide.y0, tall.x0, tall.x1);
  beside(wide.y0, wide.y1, wide.x0, wide.x1);
  beside(wide.y1, tall.y1, tall.x0, tall.x1);
  copy(0, tall.y1, core.w, core.h);
}
}  // namespace

bool drawSplit(SDL_Renderer* sdl, SDL_Texture* t, const OpaqueCore& core, const SDL_FRect& dst, SDL_Color color) {
  // Tinted or see-through, the copy takes SDL's modulating blend, which over an opaque
  // white texel is exactly its blended fill (the same sums, in the same order): the
  // fill's color times its alpha, plus what was there times the rest. A plain copy
  // takes another blend, rounded otherwise.
  bool modulated = !(color.r == 255 && color.g == 255 && color.b == 255 && color.a == 255);
  if (!core.any() || !modulated) return false;
  // Opaque, the fill needs no blend: SDL then fills whole rows at once.
  SDL_BlendMode fillBlend = color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
  float sx = 1, sy = 1;
  SDL_RenderGetScale(sdl, &sx, &sy);
  // Where SDL's software renderer puts the whole copy: its scaled corners cut to whole
  // pixels. Unscaled only when that is the texture's own size.
  SDL_Rect d{static_cast<int>(dst.x * sx), static_cast<int>(dst.y * sy), static_cast<int>(dst.w * sx),
             static_cast<int>(dst.h * sy)};
  // A texture opaque white all over (a plain rect) is the tint all over, scaled or not:
  // every way SDL scales it, nearest or smoothed, gives the same texel everywhere.
  bool solid = core.wide.x0 == 0 && core.wide.y0 == 0 && core.wide.x1 == core.w && core.wide.y1 == core.h;
  if (solid ? d.w <= 0 || d.h <= 0 : d.w != core.w || d.h != core.h) return false;
  SDL_RenderSetScale(sdl, 1, 1);
  SDL_SetRenderDrawBlendMode(sdl, fillBlend);
  SDL_SetRenderDrawColor(sdl, color.r, color.g, color.b, color.a);
  if (solid) SDL_RenderFillRect(sdl, &d);
  else splitInto(sdl, t, core, d);
  SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_BLEND);
  SDL_RenderSetScale(sdl, sx, sy);
  return true;
}

}  // namespace playroom::render
