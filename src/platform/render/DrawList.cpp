// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/render/DrawList.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/render/Fnv1a.h"
#include "platform/render/TexturePieces.h"

namespace playroom::render {

void DrawList::drawPart(SDL_Renderer* sdl, const DrawCall& c) {
  float u0 = c.uv.x, v0 = c.uv.y, u1 = c.uv.x + c.uv.w, v1 = c.uv.y + c.uv.h;
  if (c.flip & SDL_FLIP_HORIZONTAL) std::swap(u0, u1);
  if (c.flip & SDL_FLIP_VERTICAL) std::swap(v0, v1);
  float cx = c.dst.x + c.dst.w / 2, cy = c.dst.y + c.dst.h / 2;
  ScreenTurn turn(c.angle);
  auto corner = [&](float dx, float dy, float u, float v) {
    SDL_FPoint d = turn.apply(dx, dy);
    return SDL_Vertex{{cx + d.x, cy + d.y}, c.color, {u, v}};
  };
  float hw = c.dst.w / 2, hh = c.dst.h / 2;
  SDL_Vertex v[4] = {corner(-hw, -hh, u0, v0), corner(hw, -hh, u1, v0), corner(hw, hh, u1, v1), corner(-hw, hh, u0, v1)};
  const int order[6] = {0, 1, 2, 0, 2, 3};
  // The vertices carry the color; the texture's own modulation stays neutral.
  SDL_SetTextureColorMod(c.texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(c.texture, 255);
  SDL_RenderGeometry(sdl, c.texture, v, 4, order, 6);
}

uint64_t DrawList::callKey(const DrawCall& c) {
  // FNV-1a over every value that shows.
  uint64_t key = kFnvStart;
  auto mix = [&](const void* p, size_t n) { fnvMix(key, p, n); };
  mix(&c.textureId, sizeof c.textureId);
  mix(&c.dst, sizeof c.dst);
  mix(&c.angle, sizeof c.angle);
  mix(&c.flip, sizeof c.flip);
  mix(&c.color, sizeof c.color);
  mix(&c.blend, sizeof c.blend);
  mix(&c.uv, sizeof c.uv);
  return key;
}

SDL_Rect DrawList::boundsOf(const DrawCall& c, float s) {
  float x0 = std::min(c.dst.x, c.dst.x + c.dst.w), x1 = std::max(c.dst.x, c.dst.x + c.dst.w);
  float y0 = std::min(c.dst.y, c.dst.y + c.dst.h), y1 = std::max(c.dst.y, c.dst.y + c.dst.h);
  int margin = 1;  // SDL's rounding of the corners to whole pixels, and filtering
  if (c.angle != 0 || (c.texture && c.flip != 0)) {
    // A turned copy stays within the circle round its box; SDL's turned scratch surface
    // is a little bigger than the turned box.
    float cx = (x0 + x1) / 2, cy = (y0 + y1) / 2, r = 0.5f * std::hypot(c.dst.w, c.dst.h);
    x0 = cx - r, x1 = cx + r, y0 = cy - r, y1 = cy + r;
    margin = 3;
  }
  int px0 = static_cast<int>(std::floor(x0 * s)) - margin, py0 = static_cast<int>(std::floor(y0 * s)) - margin;
  int px1 = static_cast<int>(std::ceil(x1 * s)) + margin, py1 = static_cast<int>(std::ceil(y1 * s)) + margin;
  return {px0, py0, px1 - px0, py1 - py0};
}

bool DrawList::clipSafe(const DrawCall& c, float s) {
  if (!c.texture) return true;  // a fill is the same pixel by pixel however clipped
  if (c.angle != 0 || c.flip != 0 || c.uv.x != 0 || c.uv.y != 0 || c.uv.w != 1 || c.uv.h != 1) return false;
  // A copy at the texture's own size: SDL copies it pixel for pixel, and a clip only
  // leaves some out. Scaled, the clipped source rectangle is rounded, and moves.
  int tw = 0, th = 0;
  SDL_QueryTexture(c.texture, nullptr, nullptr, &tw, &th);
  return static_cast<int>(c.dst.w * s) == tw && static_cast<int>(c.dst.h * s) == th;
}

namespace {
// A copy whose destination is far bigger than the output (a picture under a camera
// zoomed right in): SDL's software renderer would make a scratch surface of the whole
// destination, terabytes of it. Only the part on the output is copied, from the part of
// the texture that lands there (in whole texels, the destination moved to match), or
// nothing when none of it shows. False when the copy is of a usual size.
constexpr float kHugeCopy = 4;  // times the output's side
bool tooBig(SDL_Renderer* sdl, const SDL_FRect& dst, float& outW, float& outH) {
  int w = 0, h = 0;
  float sx = 1, sy = 1;
  if (SDL_GetRendererOutputSize(sdl, &w, &h) != 0 || w <= 0 || h <= 0) return false;
  SDL_RenderGetScale(sdl, &sx, &sy);
  outW = w / sx;
  outH = h / sy;
  return std::fabs(dst.w) > kHugeCopy * outW || std::fabs(dst.h) > kHugeCopy * outH;
}

void copyVisiblePart(SDL_Renderer* sdl, SDL_Texture* t, const SDL_FRect& dst, float outW, float outH) {
  int tw = 0, th = 0;
  if (SDL_QueryTexture(t, nullptr, nullptr, &tw, &th) != 0 || tw <= 0 || th <= 0 || !(dst.w > 0) || !(dst.h > 0)) return;
  float x0 = std::max(dst.x, 0.0f), y0 = std::max(dst.y, 0.0f);
  float x1 = std::min(dst.x + dst.w, outW), y1 = std::min(dst.y + dst.h, outH);
  if (!(x1 > x0) || !(y1 > y0)) return;
  int sx0 = static_cast<int>(std::floor((x0 - dst.x) / dst.w * tw)), sx1 = static_cast<int>(std::ceil((x1 - dst.x) / dst.w * tw));
  int sy0 = static_cast<int>(std::floor((y0 - dst.y) / dst.h * th)), sy1 = static_cast<int>(std::ceil((y1 - dst.y) / dst.h * th));
  sx0 = std::clamp(sx0, 0, tw - 1), sy0 = std::clamp(sy0, 0, th - 1);
  sx1 = std::clamp(sx1, sx0 + 1, tw), sy1 = std::clamp(sy1, sy0 + 1, th);
  SDL_Rect src{sx0, sy0, sx1 - sx0, sy1 - sy0};
  SDL_FRect part{dst.x + dst.w * sx0 / tw, dst.y + dst.h * sy0 / th, dst.w * src.w / tw, dst.h * src.h / th};
  SDL_RenderCopyF(sdl, t, &src, &part);
}
}  // namespace

void DrawList::drawCall(SDL_Renderer* sdl, const DrawCall& c, bool software) {
  if (!c.texture) {
    // An opaque fill gives the same pixels blended or not; SDL's software renderer fills
    // unblended rows several times faster.
    bool opaque = c.color.a == 255;
    if (opaque) SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(sdl, c.color.r, c.color.g, c.color.b, c.color.a);
    SDL_RenderFillRectF(sdl, &c.dst);
    if (opaque) SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_BLEND);
    return;
  }
  SDL_SetTextureBlendMode(c.texture, c.blend);
  if (c.uv.x != 0 || c.uv.y != 0 || c.uv.w != 1 || c.uv.h != 1) {
    drawPart(sdl, c);
    return;
  }
  SDL_SetTextureColorMod(c.texture, c.color.r, c.color.g, c.color.b);
  SDL_SetTextureAlphaMod(c.texture, c.color.a);
  // The plain copy when nothing turns: the software renderer's turning copy goes
  // through a scratch surface even at 0 degrees, several times slower.
  float outW = 0, outH = 0;
  if (tooBig(sdl, c.dst, outW, outH)) {
    // Turned or mirrored, it is not drawn at all: its scratch surface cannot be cut.
    if (c.angle == 0 && c.flip == 0) copyVisiblePart(sdl, c.texture, c.dst, outW, outH);
    return;
  }
  if (c.angle == 0 && c.flip == 0) {
    if (!software || c.blend != SDL_BLENDMODE_BLEND || !drawSplit(sdl, c.texture, c.core, c.dst, c.color))
      SDL_RenderCopyF(sdl, c.texture, nullptr, &c.dst);
  } else SDL_RenderCopyExF(sdl, c.texture, nullptr, &c.dst, c.angle, nullptr, static_cast<SDL_RendererFlip>(c.flip));
}

bool DrawList::submit(SDL_Renderer* sdl, const Letterbox& box, bool software) {
  uint64_t key = kFnvStart;
  auto mix = [&](const void* p, size_t n) { fnvMix(key, p, n); };
  mix(&box.scale, sizeof box.scale);
  mix(&box.offsetX, sizeof box.offsetX);
  mix(&box.offsetY, sizeof box.offsetY);
  for (const DrawCall& c : calls_) {
    uint64_t k = callKey(c);
    mix(&k, sizeof k);
  }
  key |= 1;  // never 0, which means "nothing drawn"
  bool same = key == drawnKey_;
  if (!sdl || same) {
    calls_.clear();
    return false;
  }
  damage_.clear();
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(sdl, &w, &h);
  bool partly = partial_ && submitDamage(sdl, box.scale, software, w, h);
  if (!partly) {
    for (const DrawCall& c : calls_) drawCall(sdl, c, software);
  }
  calls_.clear();
  drawnKey_ = key;
  return !partly || !damage_.empty();
}

bool DrawList::submitDamage(SDL_Renderer* sdl, float s, bool software, int w, int h) {
  // Redrawing a rectangle starts from an opaque bottom (the backdrop or an opaque
  // background) that leaves nothing of the old pixels; without one, the whole frame.
  if (calls_.empty() || calls_.front().color.a != 255 ||
      (calls_.front().texture && calls_.front().blend != SDL_BLENDMODE_NONE)) {
    tracker_.invalidate();
    return false;
  }
  items_.clear();
  for (const DrawCall& c : calls_) items_.push_back({callKey(c), boundsOf(c, s), clipSafe(c, s)});
  tracker_.update(items_, w, h);
  if (tracker_.full()) return false;
  // Clip rectangles are taken in output pixels: the scale is set aside meanwhile.
  for (const SDL_Rect& r : tracker_.rects()) {
    SDL_RenderSetScale(sdl, 1, 1);
    SDL_RenderSetClipRect(sdl, &r);
    SDL_RenderSetScale(sdl, s, s);
    for (size_t i = 0; i < calls_.size(); ++i)
      if (SDL_HasIntersection(&items_[i].bounds, &r)) drawCall(sdl, calls_[i], software);
  }
  SDL_RenderSetScale(sdl, 1, 1);
  SDL_RenderSetClipRect(sdl, nullptr);
  SDL_RenderSetScale(sdl, s, s);
  damage_ = tracker_.rects();
  return true;
}

}  // namespace playroom::render
