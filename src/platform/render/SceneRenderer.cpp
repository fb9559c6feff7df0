// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/render/SceneRenderer.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <memory>
#include <thread>
#include <unordered_map>
#include <vector>

#include "platform/parts/Animator.h"
#include "platform/parts/Backdrop.h"
#include "platform/parts/Button.h"
#include "platform/parts/Camera.h"
#include "platform/parts/Canvas.h"
#include "platform/parts/Material.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/parts/ParticleEffect.h"
#include "platform/parts/Picture.h"
#include "platform/core/Scene.h"
#include "platform/parts/Sprite.h"
#include "platform/parts/TextLabel.h"
#include "platform/parts/UIImage.h"
#include "platform/services/UISystem.h"
#include "platform/render/BackdropPainter.h"
#include "platform/render/TexturePieces.h"
#include "platform/render/Fnv1a.h"

namespace playroom::render {

namespace {

constexpr float kW = kFrameWidth, kH = kFrameHeight;
constexpr float kUiUnit = kPixelsPerUIUnit;
constexpr float kPressedShade = 0.8f;
// Rounded corners: a quarter of the short side, but big panels stop at this radius so
// they do not turn into pills.
constexpr float kMaxCornerUnits = 0.4f;

uint8_t byte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }
SDL_Color sdlColor(Color c) { return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)}; }

// SDL's software renderer scales (and turns) a copy through a scratch surface of the
// whole drawn size: terabytes for a picture zoomed far past the frame. Past four frames'
// pixels, only the texels that reach the frame are copied (to whole texels, so the
// picture stays in place); such a copy that also turns is not drawn.
bool copyTooBig(SDL_Renderer* sdl, const SDL_FRect& dst, int& frameW, int& frameH) {
  if (SDL_GetRendererOutputSize(sdl, &frameW, &frameH) != 0 || frameW <= 0 || frameH <= 0) frameW = 1280, frameH = 800;
  return double(dst.w) * dst.h > 4.0 * frameW * frameH;
}
void copyWhatShows(SDL_Renderer* sdl, SDL_Texture* t, const SDL_FRect& dst, int flip, int frameW, int frameH) {
  int tw = 0, th = 0;
  if (SDL_QueryTexture(t, nullptr, nullptr, &tw, &th) != 0 || tw <= 0 || th <= 0 || !(dst.w > 0) || !(dst.h > 0)) return;
  // The part of the texture over the frame, in texels from the drawn left and top.
  auto span = [](double lo, double size, int frame, int texels, bool mirrored, int& from, int& to) {
    double a = std::clamp((0 - lo) / size, 0.0, 1.0), b = std::clamp((frame - lo) / size, 0.0, 1.0);
    if (mirrored) std::tie(a, b) = std::pair(1 - b, 1 - a);
    from = static_cast<int>(std::floor(a * texels));
    to = static_cast<int>(std::ceil(b * texels));
    return to > from;
  };
  bool flipX = flip & SDL_FLIP_HORIZONTAL, flipY = flip & SDL_FLIP_VERTICAL;
  int x0, x1, y0, y1;
  if (!span(dst.x, dst.w, frameW, tw, flipX, x0, x1) || !span(dst.y, dst.h, frameH, th, flipY, y0, y1)) return;
  SDL_Rect src{x0, y0, x1 - x0, y1 - y0};
  // Where those texels land; a mirrored side counts from the other edge.
  float kx = dst.w / tw, ky = dst.h / th;
  SDL_FRect to{dst.x + (flipX ? tw - x1 : x0) * kx, dst.y + (flipY ? th - y1 : y0) * ky, src.w * kx, src.h * ky};
  SDL_RenderCopyExF(sdl, t, &src, &to, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
}
Color mul(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }
Color shade(Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }
Color withAlpha(Color c, float a) { return {c.r, c.g, c.b, a}; }

// The sprite's picture, or the pose of the first animator parameter that is on.
Picture posed(const GameObject& o, const Picture& base) {
  const Animator* a = o.part<Animator>();
  if (!a) return base;
  for (const auto& [param, image] : a->poses)
    if (a->getBool(param)) {
      Picture p = base;
      p.image = image;
      return p;
    }
  return base;
}

// Where a material's main texture starts: its offset wrapped into [0, 1), in double
// precision, so an offset that grows without bound costs the same and shows no drift
// (an offset of 1e6 draws as 0). The texture's v runs up, screen rows down.
Vec2 scrollOf(const GameObject& o) {
  const Material* m = o.part<Material>();
  if (!m) return {};
  Vec2 off = m->getTextureOffset(kMainTexture);
  auto wrap = [](double v) {
    if (!std::isfinite(v)) return 0.0f;
    double f = v - std::floor(v);
    float r = static_cast<float>(f);
    return r >= 1 ? 0.0f : r;  // a hair below 1 rounds to 1 in float
  };
  return {wrap(off.x), wrap(-static_cast<double>(off.y))};
}

bool drawsSomething(const GameObject& o) { return o.part<Sprite>() || o.part<UIImage>() || o.part<TextLabel>(); }

// What an object shows, as a number: objects that show the same picture or text go to
// the same thread of a shared preparing, so that no two threads make the same piece.
uint64_t lookKey(const GameObject& o) {
  uint64_t key = kFnvStart;
  auto mix = [&](const std::string& text) { fnvMix(key, text.data(), text.size()); };
  if (const Sprite* s = o.part<Sprite>()) mix(s->picture.image);
  if (const UIImage* i = o.part<UIImage>()) mix(i->picture.image);
  if (const TextLabel* l = o.part<TextLabel>()) mix(l->text);
  return key;
}

int drawOrder(const GameObject& o) {
  const Sprite* s = o.part<Sprite>();
  return s ? s->order : 0;
}

std::string_view pictureKind(const std::string& image) {
  auto colon = image.find(':');
  return std::string_view(image).substr(0, colon == std::string::npos ? 0 : colon);
}

}  // namespace

// Where world and UI points land in the reference frame.
struct SceneRenderer::View {
  float cx = 0, cy = 0, ppu = pixelsPerWorldUnit(kDefaultOrthographicSize);
  static View of(const Camera* cam) {
    View v;
    if (!cam) return v;
    Vec3 c = cam->gameObject().position();
    v.cx = c.x;
    v.cy = c.y;
    v.ppu = pixelsPerWorldUnit(std::max(cam->orthographicSize, 0.001f));
    return v;
  }
  Vec2 toScreen(float x, float y) const { return {kW / 2 + (x - cx) * ppu, kH / 2 - (y - cy) * ppu}; }
};

namespace {
bool isSoftware(SDL_Renderer* sdl) {
  SDL_RendererInfo info;
  return sdl && SDL_GetRendererInfo(sdl, &info) == 0 && info.name && std::strcmp(info.name, "software") == 0;
}
}  // namespace

SceneRenderer::SceneRenderer(SDL_Renderer* renderer, const Assets& assets, FontFiles fonts)
    : sdl_(renderer), software_(isSoftware(renderer)), cache_(renderer, assets, std::move(fonts)) {}

SceneRenderer::~SceneRenderer() {
  finishPainting();
  for (BackdropPicture& p : backdrops_) release(p);
}

void SceneRenderer::finishPainting() {
  for (std::thread& t : painting_) t.join();
  painting_.clear();
  for (SDL_Texture* t : locked_) SDL_UnlockTexture(t);
  locked_.clear();
}

namespace {
// Threads to paint a backdrop on: up to four, and none but the caller's in the browser,
// whose build has no threads.
int paintingBands() {
#ifdef __EMSCRIPTEN__
  return 1;
#else
  return static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 4u));
#endif
}
}  // namespace

namespace {
// A backdrop's surface, its pixels left as they come: the painting covers every one,
// and clearing 4 MiB first would touch every page twice, and on the caller's thread
// rather than the painting threads'.
SDL_Surface* unclearedSurface(int w, int h) {
  int pitch = w * 4;
  void* pixels = SDL_malloc(static_cast<size_t>(pitch) * static_cast<size_t>(h));
  if (!pixels) return nullptr;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(pixels, w, h, 32, pitch, SDL_PIXELFORMAT_RGBA32);
  if (!s) {
    SDL_free(pixels);
    return nullptr;
  }
  s->flags &= ~SDL_PREALLOC;  // the surface's own, freed with it (by SDL_free)
  return s;
}

// Each painting thread takes the next strip of rows until none is left, rather than one
// fixed band each: the sun, the clouds and the hills make some rows cost ten times more
// than others.
constexpr int kPaintStrips = 16;
void paintStrips(const Backdrop& b, void* pixels, int pitch, int w, int h, std::atomic<int>& next) {
  for (int i; (i = next.fetch_add(1)) < kPaintStrips;)
    paintBackdropRows(b, pixels, pitch, w, h, h * i / kPaintStrips, h * (i + 1) / kPaintStrips);
}
}  // namespace

void SceneRenderer::paintInBands(const Backdrop& b, void* pixels, int pitch, int w, int h) {
#ifdef __EMSCRIPTEN__
  paintBackdropRows(b, pixels, pitch, w, h, 0, h);  // no threads: at once
#else
  // From a copy of the look: the caller goes on, and may change or end the scene.
  std::shared_ptr<const Backdrop> look(static_cast<Backdrop*>(b.clone().release()));
  auto next = std::make_shared<std::atomic<int>>(0);
  for (int i = 0; i < paintingBands(); ++i)
    painting_.emplace_back([look, next, pixels, pitch, w, h] { paintStrips(*look, pixels, pitch, w, h, *next); });
#endif
}

void SceneRenderer::paintAhead(const Backdrop& look) {
  int ow = 0, oh = 0;
  if (!sdl_ || SDL_GetRendererOutputSize(sdl_, &ow, &oh) != 0 || ow <= 0 || oh <= 0) return;
  Letterbox box = Letterbox::fit(ow, oh);
  int w = static_cast<int>(std::lround(kW * box.scale)), h = static_cast<int>(std::lround(kH * box.scale));
  uint64_t key = backdropKey(look);
  for (const BackdropPicture& p : backdrops_)
    if (p.key == key && p.w == w && p.h == h) return;
  BackdropPicture p;
  p.key = key;
  p.w = w;
  p.h = h;
  p.id = (1ull << 63) | key;
  p.texture = SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, w, h);
  if (!p.texture) return;
  keepBackdrop(p);  // first: letting an old one go waits for any painting
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(p.texture, nullptr, &pixels, &pitch) != 0) {
    release(backdrops_.front());
    backdrops_.erase(backdrops_.begin());
    return;
  }
  locked_.push_back(p.texture);
  paintInBands(look, pixels, pitch, w, h);
}

void SceneRenderer::release(BackdropPicture& p) {
  if (p.texture) SDL_DestroyTexture(p.texture);
  if (p.pending) SDL_FreeSurface(p.pending);
  p.texture = nullptr;
  p.pending = nullptr;
}

namespace {
// A backdrop's texture: streaming RGBA32, the format it is painted in.
SDL_Texture* backdropTexture(SDL_Renderer* sdl, const SDL_Surface* painted) {
  SDL_Texture* t = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, painted->w, painted->h);
  if (t && SDL_UpdateTexture(t, nullptr, painted->pixels, painted->pitch) != 0) {
    SDL_DestroyTexture(t);
    t = nullptr;
  }
  return t;
}
}  // namespace

void SceneRenderer::attachRenderer(SDL_Renderer* renderer, bool keepSurfaces) {
  finishPainting();
  bool moving = sdl_ != nullptr && sdl_ != renderer;
  sdl_ = renderer;
  software_ = isSoftware(renderer);
  cache_.attachRenderer(renderer, keepSurfaces);
  for (BackdropPicture& p : backdrops_) {
    // A texture of the other renderer goes; without its surface kept, the backdrop is
    // painted again when it is next drawn.
    if (moving && p.texture) SDL_DestroyTexture(std::exchange(p.texture, nullptr));
    if (p.pending && sdl_ && !directBackdrop_) {
      p.texture = backdropTexture(sdl_, p.pending);
      if (!keepSurfaces) SDL_FreeSurface(std::exchange(p.pending, nullptr));
    }
  }
  backdrops_.erase(std::remove_if(backdrops_.begin(), backdrops_.end(),
                                  [](const BackdropPicture& p) { return !p.texture && !p.pending; }),
                   backdrops_.end());
  if (moving) invalidate();  // the new output shows nothing of what was drawn
}

void SceneRenderer::adoptPrepared(SceneRenderer& from, bool markMoved, int64_t maxPixels) {
  from.finishPainting();
  cache_.adoptPending(from.cache_, markMoved, maxPixels);
  for (BackdropPicture& p : from.backdrops_) {
    if (!p.pending) continue;
    bool have = std::any_of(backdrops_.begin(), backdrops_.end(),
                            [&](const BackdropPicture& q) { return q.key == p.key && q.w == p.w && q.h == p.h; });
    BackdropPicture mine = p;
    p.pending = nullptr;  // from keeps the look's key and size: it does not paint it again
    if (have) {
      SDL_FreeSurface(mine.pending);
      continue;
    }
    if (sdl_) {
      mine.texture = backdropTexture(sdl_, mine.pending);
      SDL_FreeSurface(std::exchange(mine.pending, nullptr));
      if (!mine.texture) continue;
    }
    // Behind the looks in use: an adopted one waits for its scene, in place of the one
    // used longest ago (not itself let go at once when the list is full).
    if (backdrops_.size() >= kBackdropsKept) {
      finishPainting();  // the one let go may be in the painting
      release(backdrops_.back());
      backdrops_.pop_back();
    }
    backdrops_.push_back(mine);
  }
  if (!markMoved)
    from.backdrops_.erase(std::remove_if(from.backdrops_.begin(), from.backdrops_.end(),
                                         [](const BackdropPicture& p) { return !p.texture && !p.pending; }),
                          from.backdrops_.end());
}

bool SceneRenderer::draw(const Engine& engine) {
  const AdsOverlay* ads = ads_;
  // The house-ads client draws itself through the overlay view; other clients show nothing.
  if (!ads) ads = dynamic_cast<const AdsOverlay*>(&engine.adsClient());
  return drawScene(engine.scene(), ads);
}

void SceneRenderer::begin() {
  int w = 0, h = 0;
  if (!sdl_) w = prepareW_, h = prepareH_;
  else if (SDL_GetRendererOutputSize(sdl_, &w, &h) != 0 || w <= 0 || h <= 0) w = int(kW), h = int(kH);
  box_ = Letterbox::fit(w, h);
  origin_ = {box_.offsetX / box_.scale, box_.offsetY / box_.scale};
  if (!sdl_) return;  // preparing: no renderer state to set
  SDL_RenderSetLogicalSize(sdl_, 0, 0);
  SDL_RenderSetViewport(sdl_, nullptr);
  SDL_RenderSetClipRect(sdl_, nullptr);
  // Scale, then shift every point by the bar size: the same mapping the pointer uses,
  // without the whole-pixel rounding of a viewport.
  SDL_RenderSetScale(sdl_, box_.scale, box_.scale);
  SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND);
  // No clear: the frame is covered by the background or the backdrop, and finish()
  // paints the bars around it.
}

void SceneRenderer::finish() {
  // Bars over anything that spilled past the frame's edges.
  int w = prepareW_, h = prepareH_;
  if (sdl_) SDL_GetRendererOutputSize(sdl_, &w, &h);
  float W = w / box_.scale, H = h / box_.scale;
  SDL_SetRenderDrawColor(sdl_, kLetterboxColor.r, kLetterboxColor.g, kLetterboxColor.b, 255);
  SDL_FRect bars[4] = {{0, 0, origin_.x, H},
                       {origin_.x + kW, 0, W - origin_.x - kW + 1, H},
                       {0, 0, W, origin_.y},
                       {0, origin_.y + kH, W, H - origin_.y - kH + 1}};
  for (const SDL_FRect& r : bars)
    if (r.w > 0 && r.h > 0) fill(kLetterboxColor, r);
}

void SceneRenderer::copy(const Tex& t, SDL_Color color, SDL_FRect dst, float angle, int flip, SDL_BlendMode blend,
                         SDL_FRect uv) {
  calls_.push_back({t.texture, t.id, dst, angle, flip, color, blend, uv, t.core});
}

void SceneRenderer::drawPart(const DrawCall& c) {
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
  SDL_RenderGeometry(sdl_, c.texture, v, 4, order, 6);
}

void SceneRenderer::fill(SDL_Color color, SDL_FRect dst) {
  calls_.push_back({nullptr, 0, dst, 0, 0, color, SDL_BLENDMODE_BLEND});
}

uint64_t SceneRenderer::callKey(const DrawCall& c) {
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

SDL_Rect SceneRenderer::boundsOf(const DrawCall& c) const {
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
  float s = box_.scale;
  int px0 = static_cast<int>(std::floor(x0 * s)) - margin, py0 = static_cast<int>(std::floor(y0 * s)) - margin;
  int px1 = static_cast<int>(std::ceil(x1 * s)) + margin, py1 = static_cast<int>(std::ceil(y1 * s)) + margin;
  return {px0, py0, px1 - px0, py1 - py0};
}

bool SceneRenderer::clipSafe(const DrawCall& c) const {
  if (!c.texture) return true;  // a fill is the same pixel by pixel however clipped
  if (c.angle != 0 || c.flip != 0 || c.uv.x != 0 || c.uv.y != 0 || c.uv.w != 1 || c.uv.h != 1) return false;
  // A copy at the texture's own size: SDL copies it pixel for pixel, and a clip only
  // leaves some out. Scaled, the clipped source rectangle is rounded, and moves.
  int tw = 0, th = 0;
  SDL_QueryTexture(c.texture, nullptr, nullptr, &tw, &th);
  float s = box_.scale;
  return static_cast<int>(c.dst.w * s) == tw && static_cast<int>(c.dst.h * s) == th;
}

void SceneRenderer::drawCall(const DrawCall& c) {
  if (!c.texture) {
    // An opaque fill gives the same pixels blended or not; SDL's software renderer fills
    // unblended rows several times faster.
    bool opaque = c.color.a == 255;
    if (opaque) SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(sdl_, c.color.r, c.color.g, c.color.b, c.color.a);
    SDL_RenderFillRectF(sdl_, &c.dst);
    if (opaque) SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_BLEND);
    return;
  }
  SDL_SetTextureBlendMode(c.texture, c.blend);
  if (c.uv.x != 0 || c.uv.y != 0 || c.uv.w != 1 || c.uv.h != 1) {
    drawPart(c);
    return;
  }
  SDL_SetTextureColorMod(c.texture, c.color.r, c.color.g, c.color.b);
  SDL_SetTextureAlphaMod(c.texture, c.color.a);
  // The plain copy when nothing turns: the software renderer's turning copy goes
  // through a scratch surface even at 0 degrees, several times slower.
  if (int fw, fh; software_ && copyTooBig(sdl_, c.dst, fw, fh)) {
    if (c.angle == 0) copyWhatShows(sdl_, c.texture, c.dst, c.flip, fw, fh);
  } else if (c.angle == 0 && c.flip == 0) {
    if (!software_ || c.blend != SDL_BLENDMODE_BLEND || !drawSplit(sdl_, c.texture, c.core, c.dst, c.color))
      SDL_RenderCopyF(sdl_, c.texture, nullptr, &c.dst);
  } else {
    SDL_RenderCopyExF(sdl_, c.texture, nullptr, &c.dst, c.angle, nullptr, static_cast<SDL_RendererFlip>(c.flip));
  }
}

bool SceneRenderer::submit() {
  uint64_t key = kFnvStart;
  auto mix = [&](const void* p, size_t n) { fnvMix(key, p, n); };
  mix(&box_.scale, sizeof box_.scale);
  mix(&box_.offsetX, sizeof box_.offsetX);
  mix(&box_.offsetY, sizeof box_.offsetY);
  for (const DrawCall& c : calls_) {
    uint64_t k = callKey(c);
    mix(&k, sizeof k);
  }
  key |= 1;  // never 0, which means "nothing drawn"
  bool same = key == drawnKey_;
  if (!sdl_ || same) {
    calls_.clear();
    return false;
  }
  damage_.clear();
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(sdl_, &w, &h);
  bool partly = partial_ && submitDamage(w, h);
  if (!partly) {
    for (const DrawCall& c : calls_) drawCall(c);
  }
  calls_.clear();
  drawnKey_ = key;
  return !partly || !damage_.empty();
}

bool SceneRenderer::submitDamage(int w, int h) {
  // Redrawing a rectangle starts from an opaque bottom (the backdrop or an opaque
  // background) that leaves nothing of the old pixels; without one, the whole frame.
  if (calls_.empty() || calls_.front().color.a != 255 ||
      (calls_.front().texture && calls_.front().blend != SDL_BLENDMODE_NONE)) {
    tracker_.invalidate();
    return false;
  }
  items_.clear();
  for (const DrawCall& c : calls_) items_.push_back({callKey(c), boundsOf(c), clipSafe(c)});
  tracker_.update(items_, w, h);
  if (tracker_.full()) return false;
  // Clip rectangles are taken in output pixels: the scale is set aside meanwhile.
  float s = box_.scale;
  for (const SDL_Rect& r : tracker_.rects()) {
    SDL_RenderSetScale(sdl_, 1, 1);
    SDL_RenderSetClipRect(sdl_, &r);
    SDL_RenderSetScale(sdl_, s, s);
    for (size_t i = 0; i < calls_.size(); ++i)
      if (SDL_HasIntersection(&items_[i].bounds, &r)) drawCall(calls_[i]);
  }
  SDL_RenderSetScale(sdl_, 1, 1);
  SDL_RenderSetClipRect(sdl_, nullptr);
  SDL_RenderSetScale(sdl_, s, s);
  damage_ = tracker_.rects();
  return true;
}

void SceneRenderer::fillRect(Color c, float x, float y, float w, float h) {
  SDL_FPoint p = out(x, y);
  fill(sdlColor(c), {p.x, p.y, w, h});
}

void SceneRenderer::drawTexture(const Tex& t, Color c, Place at, bool keepAspect, Vec2 scroll) {
  if (!t || c.a <= 0) return;
  float w = std::fabs(at.w), h = std::fabs(at.h);
  if (keepAspect && t.w > 0 && t.h > 0) {
    float k = std::min(w / t.w, h / t.h);
    w = t.w * k;
    h = t.h * k;
  }
  // Textures are made at (about) their output size; within a few pixels of it they are
  // drawn at exactly that size, which a software renderer copies without scaling.
  float s = box_.scale;
  if (std::fabs(t.w - w * s) <= 4.5f && std::fabs(t.h - h * s) <= 4.5f) {
    w = t.w / s;
    h = t.h / s;
  }
  SDL_FPoint p = out(at.cx - w / 2, at.cy - h / 2);
  int flip = (at.w < 0 ? SDL_FLIP_HORIZONTAL : 0) | (at.h < 0 ? SDL_FLIP_VERTICAL : 0);
  if (scroll.x == 0 && scroll.y == 0) {
    copy(t, sdlColor(c), {p.x, p.y, w, h}, at.angle, flip, SDL_BLENDMODE_BLEND);
    return;
  }
  for (const TexturePiece& piece : scrolledPieces({p.x, p.y, w, h}, at.angle, flip, scroll))
    copy(t, sdlColor(c), piece.dst, at.angle, flip, SDL_BLENDMODE_BLEND, piece.uv);
}

void SceneRenderer::drawPicture(const Picture& pic, Color tint, Place at, Vec2 scroll) {
  std::string_view kind = pictureKind(pic.image);
  if (kind == "region") {
    Color c = mul(pic.fill, tint);
    drawRegion(pic.image.substr(kind.size() + 1), c, c.a, at);
    return;
  }
  int pw = static_cast<int>(std::lround(std::fabs(at.w) * box_.scale));
  int ph = static_cast<int>(std::lround(std::fabs(at.h) * box_.scale));
  Tex t = pic.image == "shape:rounded" ? cache_.shape(Shape::Rounded, pw, ph, cornerPx(pw, ph))
                                        : cache_.picture(pic.image, pw, ph);
  // Letters, emoji and vector art keep their own proportions inside the box.
  bool vector = kind == "file" && TextureCache::isVectorFile(pic.image);
  drawTexture(t, mul(pic.fill, tint), at, kind == "glyph" || kind == "emoji" || vector, scroll);
}

void SceneRenderer::drawRegion(const std::string& name, Color fill, float alpha, Place at) {
  const svg::SvgRegion* r = cache_.region(name);
  if (!r) return;
  // The whole file fits the picture box; only the region's own area is drawn, placed
  // where it lies in the file (mirrored with the box, turned with the object).
  double k = std::min(std::fabs(at.w) / r->document.w, std::fabs(at.h) / r->document.h);
  float w = static_cast<float>(r->area.w * k), h = static_cast<float>(r->area.h * k);
  if (!(w > 0) || !(h > 0)) return;
  double ox = (r->area.x + r->area.w / 2 - (r->document.x + r->document.w / 2)) * k * (at.w < 0 ? -1 : 1);
  double oy = (r->area.y + r->area.h / 2 - (r->document.y + r->document.h / 2)) * k * (at.h < 0 ? -1 : 1);
  SDL_FPoint d = ScreenTurn(at.angle).apply(static_cast<float>(ox), static_cast<float>(oy));
  Place p{at.cx + d.x, at.cy + d.y, at.w < 0 ? -w : w, at.h < 0 ? -h : h, at.angle};
  int pw = static_cast<int>(std::lround(w * box_.scale)), ph = static_cast<int>(std::lround(h * box_.scale));
  drawTexture(cache_.regionFill(name, pw, ph), fill, p, true);
  // The line keeps its own ink whatever the fill: only the fading of the part reaches it.
  drawTexture(cache_.regionLine(name, pw, ph), {1, 1, 1, alpha}, p, true);
}

void SceneRenderer::drawRounded(Color c, Place at) {
  int pw = static_cast<int>(std::lround(at.w * box_.scale)), ph = static_cast<int>(std::lround(at.h * box_.scale));
  drawTexture(cache_.shape(Shape::Rounded, pw, ph, cornerPx(pw, ph)), c, at, false);
}

int SceneRenderer::cornerPx(int w, int h) const {
  float quarter = std::min(w, h) * 0.25f;
  return static_cast<int>(std::lround(std::min(quarter, kMaxCornerUnits * kUiUnit * box_.scale)));
}

void SceneRenderer::drawText(const std::string& text, float em, float unitPx, bool bold, bool emoji, Color color, Place box) {
  if (text.empty() || em <= 0) return;
  float emPx = em * unitPx;
  Tex t;
  float w = 0, h = 0;
  if (emoji) {
    h = emPx * 1.17f;  // the emoji bitmaps stand a little taller than one em
    t = cache_.emoji(text, static_cast<int>(std::lround(h * box_.scale)));
    if (!t) return;
    w = h * t.w / std::max(t.h, 1);
  } else {
    // Made at the output's pixel size, so text stays sharp in a big window.
    t = cache_.text(text, static_cast<int>(std::lround(emPx * box_.scale)), bold, withAlpha(color, 1));
    if (!t) return;
    w = t.w / box_.scale;
    h = t.h / box_.scale;
  }
  // Too long for its box: shrink to fit rather than spill over the panel.
  if (box.w > 0 && w > box.w * 0.94f) {
    float k = box.w * 0.94f / w;
    w *= k;
    h *= k;
  }
  drawTexture(t, Color{1, 1, 1, color.a}, {box.cx, box.cy, w, h, box.angle}, false);
}

SceneRenderer::BackdropPicture* SceneRenderer::backdropPicture(const Backdrop& b, int w, int h) {
  uint64_t key = backdropKey(b);
  for (size_t i = 0; i < backdrops_.size(); ++i)
    if (backdrops_[i].key == key && backdrops_[i].w == w && backdrops_[i].h == h) {
      std::rotate(backdrops_.begin(), backdrops_.begin() + static_cast<long>(i), backdrops_.begin() + static_cast<long>(i) + 1);
      return &backdrops_.front();
    }
  BackdropPicture p;
  p.key = key;
  p.w = w;
  p.h = h;
  p.id = (1ull << 63) | key;  // apart from the cache's ids; new for a new look
  void* pixels = nullptr;
  int pitch = 0;
  SDL_Surface* surface = nullptr;
  if (sdl_) {
    p.texture = SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, w, h);
    if (p.texture && SDL_LockTexture(p.texture, nullptr, &pixels, &pitch) != 0) {
      SDL_DestroyTexture(p.texture);  // never shown unpainted
      p.texture = nullptr;
    }
  } else if ((surface = unclearedSurface(w, h))) {
    // Preparing: into a surface that becomes the texture once there is a renderer.
    p.pending = surface;
    pixels = surface->pixels;
    pitch = surface->pitch;
  }
  int bands = paintingBands();
  if (pixels && !sdl_) {
    // Preparing: in bands on threads of their own, while the caller goes on with the
    // other pieces.
    paintInBands(b, pixels, pitch, w, h);
  } else if (pixels) {
    // Straight into the texture, in bands of rows on up to four threads: the
    // landscape is the biggest piece of work of a first frame.
    std::vector<std::thread> helpers;
    std::atomic<int> next{0};
    for (int i = 1; i < bands; ++i) helpers.emplace_back([&] { paintStrips(b, pixels, pitch, w, h, next); });
    paintStrips(b, pixels, pitch, w, h, next);
    for (std::thread& t : helpers) t.join();
    SDL_UnlockTexture(p.texture);
  }
  if (!p.texture && !p.pending) return nullptr;  // tried again at the next frame
  keepBackdrop(p);
  return &backdrops_.front();
}

void SceneRenderer::keepBackdrop(BackdropPicture p) {
  backdrops_.insert(backdrops_.begin(), p);
  if (backdrops_.size() > kBackdropsKept) {
    finishPainting();  // the one let go may be in the painting
    release(backdrops_.back());
    backdrops_.pop_back();
  }
}

void SceneRenderer::drawBackdrop(const Backdrop& b) {
  int w = static_cast<int>(std::lround(kW * box_.scale)), h = static_cast<int>(std::lround(kH * box_.scale));
  BackdropPicture* p = backdropPicture(b, w, h);
  SDL_FPoint at = out(0, 0);
  if (p && !p->texture && p->pending && directBackdrop_) {
    // Where the software renderer would put it: its scaled corners cut to whole pixels.
    float s = box_.scale;
    SDL_Rect d{static_cast<int>(at.x * s), static_cast<int>(at.y * s), static_cast<int>(kW * s), static_cast<int>(kH * s)};
    if (d.w == w && d.h == h) {
      // The bottom of the frame: drawn now, before the listed calls run.
      SDL_SetSurfaceBlendMode(p->pending, SDL_BLENDMODE_NONE);
      SDL_BlitSurface(p->pending, nullptr, directBackdrop_, &d);
      return;
    }
    p->texture = backdropTexture(sdl_, p->pending);  // scaled: as the renderer draws it
  }
  if (!p || !p->texture) return;
  // Opaque and pixel for pixel: the cheapest copy a software renderer has.
  copy(Tex{p->texture, w, h, nullptr, p->id, {}}, {255, 255, 255, 255}, {at.x, at.y, kW, kH}, 0, 0, SDL_BLENDMODE_NONE);
}

const std::vector<const GameObject*>& SceneRenderer::drawnObjects(const Scene& scene) {
  if (drawnSceneSerial_ == scene.serial() && drawnPlayVersion_ == scene.playVersion()) return drawnObjects_;
  drawnObjects_.clear();
  for (const Sprite* p : scene.inPlay<Sprite>()) drawnObjects_.push_back(&p->gameObject());
  for (const UIImage* p : scene.inPlay<UIImage>()) drawnObjects_.push_back(&p->gameObject());
  for (const TextLabel* p : scene.inPlay<TextLabel>()) drawnObjects_.push_back(&p->gameObject());
  std::sort(drawnObjects_.begin(), drawnObjects_.end(),
            [](const GameObject* a, const GameObject* b) { return a->sceneOrder() < b->sceneOrder(); });
  drawnObjects_.erase(std::unique(drawnObjects_.begin(), drawnObjects_.end()), drawnObjects_.end());
  drawnSceneSerial_ = scene.serial();
  drawnPlayVersion_ = scene.playVersion();
  return drawnObjects_;
}

void SceneRenderer::drawParts(const GameObject& o, const View& v, bool ui) {
  Vec3 p = o.position();
  Vec2 c = v.toScreen(p.x, p.y);
  const Button* button = o.part<Button>();
  float k = ui && button && button->pressed ? kPressedShade : 1;
  auto place = [&](Vec2 size) { return Place{c.x, c.y, size.x * v.ppu, size.y * v.ppu, -o.rotation()}; };
  const UIImage* img = o.part<UIImage>();
  if (img) drawPicture(img->picture, shade(img->color, k), place(img->picture.size));
  if (auto* s = o.part<Sprite>()) drawPicture(posed(o, s->picture), shade(s->color, k), place(s->picture.size), scrollOf(o));
  if (auto* label = o.part<TextLabel>()) {
    Vec2 box{0, 0};
    if (button) box = button->size;
    else if (img) box = img->picture.size;
    drawText(label->text, label->size, v.ppu, label->bold, label->emoji, label->color, place(box));
  }
}

void SceneRenderer::drawObjects(const std::vector<const GameObject*>& objects, const View& world) {
  // The world first, by sprite order and then scene order; then screen space over it,
  // in scene order. Whether an object is on a canvas is asked once a frame.
  inWorld_.clear();
  onScreen_.clear();
  for (const GameObject* o : objects) (onCanvas(*o) ? onScreen_ : inWorld_).push_back(o);
  std::stable_sort(inWorld_.begin(), inWorld_.end(),
                   [](const GameObject* a, const GameObject* b) { return drawOrder(*a) < drawOrder(*b); });
  for (const GameObject* o : inWorld_) drawParts(*o, world, false);
  const View ui{0, 0, kUiUnit};
  for (const GameObject* o : onScreen_) drawParts(*o, ui, true);
}

SceneRenderer::Built SceneRenderer::gatherBuilt(const Scene& scene) {
  Built b;
  std::unordered_map<uint64_t, size_t> groupOf;
  // Scene order, as the lists of parts in play will hold them.
  scene.forEach([&](const GameObject& o) {
    if (!o.activeInScene()) return;
    if (const Camera* c = o.part<Camera>(); c && !b.camera) b.camera = c;
    if (const Backdrop* d = o.part<Backdrop>()) b.backdrops.push_back(d);
    if (!drawsSomething(o)) return;
    auto [at, added] = groupOf.emplace(lookKey(o), b.groups.size());
    if (added) b.groups.emplace_back();
    b.groups[at->second].push_back(&o);
  });
  return b;
}

void SceneRenderer::prepareBuilt(const Scene& scene, bool withBackdrop) {
  begin();
  Built built = gatherBuilt(scene);
  if (withBackdrop)
    for (const Backdrop* b : built.backdrops) drawBackdrop(*b);
  View view = View::of(built.camera);
  for (const auto& group : built.groups) drawObjects(group, view);
  calls_.clear();
}

int SceneRenderer::defaultShares() {
#ifdef __EMSCRIPTEN__
  return 1;
#else
  return static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 2u, 6u));
#endif
}

void SceneRenderer::prepareShared(const Scene& scene, bool withBackdrop, int shares,
                                  const std::function<void(const std::function<void()>&)>& wrap,
                                  const AdsOverlay* ads) {
#ifdef __EMSCRIPTEN__
  shares = 1;
#endif
  shares = std::max(shares, 1);
  int w = prepareW_, h = prepareH_;
  if (sdl_) SDL_GetRendererOutputSize(sdl_, &w, &h);
  std::vector<std::unique_ptr<SceneRenderer>> helpers;
  for (int i = 0; i < shares; ++i) {
    helpers.push_back(std::make_unique<SceneRenderer>(nullptr, cache_.assets(), cache_.fonts()));
    helpers.back()->setPrepareSize(w, h);
    helpers.back()->cache_.skipWhatIsIn(&cache_);
  }
  // Each thread takes the next group of objects as it finishes the last, rather than a
  // fixed share: a piece costs from a tenth of a millisecond (a short word) to more than
  // one (an emoji, a long title).
  Built built = gatherBuilt(scene);
  const auto& groups = built.groups;
  // The ads' pieces (a banner the width of the frame) are the first job, when asked for.
  size_t firstGroup = ads ? 1 : 0, jobs = firstGroup + groups.size();
  std::atomic<size_t> next{0};
  auto share = [&](int i) {
    auto work = [&] {
      SceneRenderer& helper = *helpers[static_cast<size_t>(i)];
      helper.begin();
      // The backdrop paints on threads of its own, started here.
      if (withBackdrop && i == 0)
        for (const Backdrop* b : built.backdrops) helper.drawBackdrop(*b);
      View view = View::of(built.camera);
      for (size_t job; (job = next.fetch_add(1)) < jobs;) {
        if (job < firstGroup) helper.drawAds(ads->adsView());
        else helper.drawObjects(groups[job - firstGroup], view);
        helper.calls_.clear();
      }
    };
    if (wrap && i > 0) wrap(work);
    else work();
  };
#ifndef __EMSCRIPTEN__
  // SDL keeps one description per pixel format, shared by every surface of it: made
  // before the threads start, each thread finds it complete.
  SDL_PixelFormat* formats[] = {SDL_AllocFormat(SDL_PIXELFORMAT_ARGB8888), SDL_AllocFormat(SDL_PIXELFORMAT_RGBA32)};
  std::vector<std::thread> threads;
  for (int i = 1; i < shares; ++i) threads.emplace_back(share, i);
#endif
  share(0);
#ifndef __EMSCRIPTEN__
  for (std::thread& t : threads) t.join();
  for (SDL_PixelFormat* f : formats) SDL_FreeFormat(f);
#endif
  for (auto& helper : helpers) adoptPrepared(*helper);
}

bool SceneRenderer::drawScene(const Scene* scene, const AdsOverlay* ads) {
  finishPainting();  // a backdrop painted ahead (paintAhead)
  begin();
  const Camera* cam = scene ? scene->mainCamera() : nullptr;
  // A backdrop covers the whole frame: filling it first would only cost a frame's pixels.
  // What is in play comes from the scene's lists of parts in play (scene order), not
  // from a walk of the scene; the UI's objects are gathered again only when the scene's
  // play version moved.
  bool anyBackdrop = scene && scene->anyInPlay<Backdrop>();
  if (!anyBackdrop) fillRect(cam ? cam->background : Camera{}.background, 0, 0, kW, kH);

  if (scene) {
    View world = View::of(cam);
    for (const Backdrop* b : scene->inPlay<Backdrop>()) drawBackdrop(*b);
    drawObjects(drawnObjects(*scene), world);

    for (const ParticleEffect* fx : scene->inPlay<ParticleEffect>()) {
      const GameObject& o = fx->gameObject();
      if (fx->live().empty()) continue;
      View v = onCanvas(o) ? View{0, 0, kUiUnit} : world;
      Picture pic{fx->shape, {1, 1}, {1, 1, 1, 1}};
      for (const Particle& q : fx->live()) {
        float left = q.life > 0 ? (q.life - q.age) / q.life : 0;
        float fade = std::clamp(left / 0.3f, 0.0f, 1.0f);  // fade out over the last third
        Vec2 c = v.toScreen(q.pos.x, q.pos.y);
        float d = q.size * v.ppu;
        drawPicture(pic, withAlpha(q.color, q.color.a * fade), {c.x, c.y, d, d, -q.angle});
      }
    }
  }

  if (ads) drawAds(ads->adsView());
  finish();
  return submit();
}

void SceneRenderer::drawAds(const AdsView& v) {
  auto place = [](Vec2 center, Vec2 size) {
    Vec2 c = UISystem::uiToScreen(center);
    return Place{c.x, c.y, size.x * kUiUnit, size.y * kUiUnit};
  };
  const Color ink{0.18f, 0.2f, 0.3f, 1}, badge{0.98f, 0.55f, 0.15f, 1}, white{1, 1, 1, 1};
  auto adBadge = [&](Vec2 center) {
    drawRounded(badge, place(center, {0.9f, 0.5f}));
    drawText("Ad", 0.34f, kUiUnit, true, false, white, place(center, {0.9f, 0.5f}));
  };

  if (v.banner && !v.interstitial) {
    Vec2 c = v.bannerCenter, s = v.bannerSize;
    drawRounded({0.2f, 0.25f, 0.4f, 0.25f}, place({c.x, c.y - 0.04f}, {s.x, s.y}));  // shadow
    drawRounded({1, 0.97f, 0.87f, 0.97f}, place(c, {s.x - 0.1f, s.y - 0.08f}));
    float left = c.x - s.x / 2;
    adBadge({left + 0.75f, c.y});
    drawText(v.bannerPromo.emoji, 0.5f, kUiUnit, false, true, white, place({left + 1.8f, c.y}, {0.8f, s.y}));
    drawText("Play " + v.bannerPromo.title + "!", 0.42f, kUiUnit, true, false, ink, place({c.x + 0.6f, c.y}, {s.x - 4.4f, s.y}));
  }

  if (v.interstitial) {
    fillRect({0.05f, 0.07f, 0.15f, 0.6f}, 0, 0, kW, kH);
    Vec2 c = v.cardCenter, s = v.cardSize;
    drawRounded({0, 0, 0.1f, 0.3f}, place({c.x + 0.08f, c.y - 0.12f}, s));
    drawRounded({1, 0.99f, 0.95f, 1}, place(c, s));
    Vec2 art{c.x, c.y + 0.8f};
    drawTexture(cache_.shape(Shape::Circle), {1, 0.9f, 0.55f, 1}, place(art, {3.4f, 3.4f}), false);
    drawText(v.cardPromo.emoji, 2.2f, kUiUnit, false, true, white, place(art, {3, 3}));
    drawText(v.cardPromo.title, 0.75f, kUiUnit, true, false, ink, place({c.x, c.y - 1.65f}, {s.x - 1, 1}));
    drawText("Another game in Playroom", 0.4f, kUiUnit, false, false, {0.4f, 0.42f, 0.5f, 1}, place({c.x, c.y - 2.55f}, {s.x - 1, 0.6f}));
    adBadge({c.x - s.x / 2 + 0.8f, c.y + s.y / 2 - 0.55f});

    // The close button: big and plain, a white cross on a dark circle.
    float d = v.closeSize * 0.86f;
    drawTexture(cache_.shape(Shape::Circle), white, place(v.closeCenter, {d + 0.12f, d + 0.12f}), false);
    drawTexture(cache_.shape(Shape::Circle), {0.3f, 0.33f, 0.45f, 1}, place(v.closeCenter, {d, d}), false);
    for (float a : {45.0f, -45.0f}) {
      Place bar = place(v.closeCenter, {d * 0.55f, d * 0.13f});
      bar.angle = a;
      int pw = std::max(1, int(bar.w * box_.scale)), ph = std::max(1, int(bar.h * box_.scale));
      drawTexture(cache_.shape(Shape::Rounded, pw, ph), white, bar, false);
    }
  }
}

}  // namespace playroom::render
