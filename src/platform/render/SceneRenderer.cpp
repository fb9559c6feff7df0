// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/render/SceneRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "platform/parts/Animator.h"
#include "platform/parts/Backdrop.h"
#include "platform/parts/Button.h"
#include "platform/parts/Camera.h"
#include "platform/parts/Canvas.h"
#include "platform/parts/Material.h"
#include "platform/engine/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/parts/ParticleEffect.h"
#include "platform/parts/Picture.h"
#include "platform/core/Scene.h"
#include "platform/parts/Sprite.h"
#include "platform/parts/TextLabel.h"
#include "platform/parts/UIImage.h"
#include "platform/engine/UISystem.h"
#include "platform/render/PieceMaker.h"
#include "platform/render/TexturePieces.h"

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
    : sdl_(renderer), software_(isSoftware(renderer)), cache_(renderer, assets, std::move(fonts)), backdrops_(renderer) {}

SceneRenderer::~SceneRenderer() = default;

void SceneRenderer::attachRenderer(SDL_Renderer* renderer, bool keepSurfaces) {
  bool moving = backdrops_.attachRenderer(renderer, keepSurfaces, directBackdrop_ != nullptr);
  sdl_ = renderer;
  software_ = isSoftware(renderer);
  cache_.attachRenderer(renderer, keepSurfaces);
  if (moving) invalidate();  // the new output shows nothing of what was drawn
}

void SceneRenderer::adoptPrepared(SceneRenderer& from, bool markMoved, int64_t maxPixels) {
  from.backdrops_.finishPainting();
  cache_.adoptPending(from.cache_, markMoved, maxPixels);
  backdrops_.adopt(from.backdrops_, markMoved);
}

void SceneRenderer::paintAhead(const Backdrop& look) { backdrops_.paintAhead(look); }

void SceneRenderer::prepareBuilt(const Scene& scene, bool withBackdrop, const std::function<bool()>& goOn) {
  PieceMaker::prepareBuilt(*this, scene, withBackdrop, goOn);
}

void SceneRenderer::prepareShared(const Scene& scene, bool withBackdrop, int shares, const AdsOverlay* ads) {
  PieceMaker::prepareShared(*this, scene, withBackdrop, shares, ads);
}

int SceneRenderer::defaultShares() { return PieceMaker::defaultShares(); }

void SceneRenderer::copy(const Tex& t, SDL_Color color, SDL_FRect dst, float angle, int flip, SDL_BlendMode blend,
                         SDL_FRect uv) {
  list_.add({t.texture, t.id, dst, angle, flip, color, blend, uv, t.core});
}

void SceneRenderer::fill(SDL_Color color, SDL_FRect dst) { list_.add({nullptr, 0, dst, 0, 0, color, SDL_BLENDMODE_BLEND}); }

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

void SceneRenderer::drawBackdrop(const Backdrop& b) {
  int w = static_cast<int>(std::lround(kW * box_.scale)), h = static_cast<int>(std::lround(kH * box_.scale));
  BackdropCache::Picture* p = backdrops_.get(b, w, h, cache_);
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
    p->texture = BackdropCache::textureOf(sdl_, p->pending);  // scaled: as the renderer draws it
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

void SceneRenderer::drawObjects(const std::vector<const GameObject*>& objects, const Camera* camera) {
  drawObjects(objects, View::of(camera));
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

bool SceneRenderer::drawScene(const Scene* scene, const AdsOverlay* ads) {
  backdrops_.finishPainting();  // a backdrop painted ahead (paintAhead)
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
  return list_.submit(sdl_, box_, software_);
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
