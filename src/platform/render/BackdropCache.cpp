// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/render/BackdropCache.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include "platform/base/ScreenSpace.h"
#include "platform/parts/Backdrop.h"
#include "platform/render/BackdropPainter.h"
#include "platform/render/Letterbox.h"
#include "platform/render/TextureCache.h"

namespace playroom::render {

namespace {
// A backdrop's surface, its pixels left as they come: the painting covers every one,
// and clearing 4 MiB first would touch every page twice, and on the caller's thread
// rather than the painting workers'.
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

// A backdrop is painted in strips of rows, each worker taking the next strip left rather
// than one fixed band each: the sun, the clouds and the hills make some rows cost ten
// times more than others. Up to four workers help.
constexpr int kPaintStrips = 16;
constexpr int kPaintHelpers = 4;
void paintStrip(const Backdrop& b, void* pixels, int pitch, int w, int h, int i) {
  paintBackdropRows(b, pixels, pitch, w, h, h * i / kPaintStrips, h * (i + 1) / kPaintStrips);
}

bool gone(const BackdropCache::Picture& p) { return !p.texture && !p.pending; }
}  // namespace

BackdropCache::~BackdropCache() {
  finishPainting();
  for (Picture& p : kept_) release(p);
}

void BackdropCache::finishPainting() {
  for (WorkerPool::Shares& strips : painting_) strips.finish();
  painting_.clear();
  for (SDL_Texture* t : locked_) SDL_UnlockTexture(t);
  locked_.clear();
}

void BackdropCache::paintInStrips(const Backdrop& b, void* pixels, int pitch, int w, int h) {
  // From a copy of the look: the caller goes on, and may change or end the scene.
  std::shared_ptr<const Backdrop> look(static_cast<Backdrop*>(b.clone().release()));
  painting_.push_back(WorkerPool::shared().start(kPaintStrips, kPaintHelpers, [look, pixels, pitch, w, h](int i) {
    paintStrip(*look, pixels, pitch, w, h, i);
  }));
}

void BackdropCache::paintAhead(const Backdrop& look) {
  int ow = 0, oh = 0;
  if (!sdl_ || SDL_GetRendererOutputSize(sdl_, &ow, &oh) != 0 || ow <= 0 || oh <= 0) return;
  Letterbox box = Letterbox::fit(ow, oh);
  int w = static_cast<int>(std::lround(kFrameWidth * box.scale)), h = static_cast<int>(std::lround(kFrameHeight * box.scale));
  uint64_t key = backdropKey(look);
  for (const Picture& p : kept_)
    if (p.key == key && p.w == w && p.h == h) return;
  Picture p;
  p.key = key;
  p.w = w;
  p.h = h;
  p.id = (1ull << 63) | key;
  p.texture = SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, w, h);
  if (!p.texture) return;
  keep(p);  // first: letting an old one go waits for any painting
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(p.texture, nullptr, &pixels, &pitch) != 0) {
    release(kept_.front());
    kept_.erase(kept_.begin());
    return;
  }
  locked_.push_back(p.texture);
  paintInStrips(look, pixels, pitch, w, h);
}

void BackdropCache::release(Picture& p) {
  if (p.texture) SDL_DestroyTexture(p.texture);
  if (p.pending) SDL_FreeSurface(p.pending);
  p.texture = nullptr;
  p.pending = nullptr;
}

SDL_Texture* BackdropCache::textureOf(SDL_Renderer* sdl, const SDL_Surface* painted) {
  SDL_Texture* t = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, painted->w, painted->h);
  if (t && SDL_UpdateTexture(t, nullptr, painted->pixels, painted->pitch) != 0) {
    SDL_DestroyTexture(t);
    t = nullptr;
  }
  return t;
}

bool BackdropCache::attachRenderer(SDL_Renderer* renderer, bool keepSurfaces, bool keepPending) {
  finishPainting();
  bool moving = sdl_ != nullptr && sdl_ != renderer;
  sdl_ = renderer;
  for (Picture& p : kept_) {
    // A texture of the other renderer goes; without its surface kept, the backdrop is
    // painted again when it is next drawn.
    if (moving && p.texture) SDL_DestroyTexture(std::exchange(p.texture, nullptr));
    if (p.pending && sdl_ && !keepPending) {
      p.texture = textureOf(sdl_, p.pending);
      if (!keepSurfaces) SDL_FreeSurface(std::exchange(p.pending, nullptr));
    }
  }
  kept_.erase(std::remove_if(kept_.begin(), kept_.end(), gone), kept_.end());
  return moving;
}

void BackdropCache::adopt(BackdropCache& from, bool markMoved) {
  from.finishPainting();
  for (Picture& p : from.kept_) {
    if (!p.pending) continue;
    bool have = std::any_of(kept_.begin(), kept_.end(),
                            [&](const Picture& q) { return q.key == p.key && q.w == p.w && q.h == p.h; });
    Picture mine = p;
    p.pending = nullptr;  // from keeps the look's key and size: it does not paint it again
    if (have) {
      SDL_FreeSurface(mine.pending);
      continue;
    }
    if (sdl_) {
      mine.texture = textureOf(sdl_, mine.pending);
      SDL_FreeSurface(std::exchange(mine.pending, nullptr));
      if (!mine.texture) continue;
    }
    // Behind the looks in use: an adopted one waits for its scene, in place of the one
    // used longest ago (not itself let go at once when the list is full).
    if (kept_.size() >= kKept) {
      finishPainting();  // the one let go may be in the painting
      release(kept_.back());
      kept_.pop_back();
    }
    kept_.push_back(mine);
  }
  if (!markMoved) from.kept_.erase(std::remove_if(from.kept_.begin(), from.kept_.end(), gone), from.kept_.end());
}

size_t BackdropCache::count() const {
  size_t n = 0;
  for (const Picture& p : kept_) n += p.texture || p.pending;
  return n;
}

BackdropCache::Picture* BackdropCache::get(const Backdrop& b, int w, int h, TextureCache& budget) {
  uint64_t key = backdropKey(b);
  for (size_t i = 0; i < kept_.size(); ++i)
    if (kept_[i].key == key && kept_[i].w == w && kept_[i].h == h) {
      std::rotate(kept_.begin(), kept_.begin() + static_cast<long>(i), kept_.begin() + static_cast<long>(i) + 1);
      return &kept_.front();
    }
  Picture p;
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
  } else if (budget.takeFromBudget(int64_t(w) * h * 4) && (surface = unclearedSurface(w, h))) {
    // Preparing: into a surface that becomes the texture once there is a renderer.
    p.pending = surface;
    pixels = surface->pixels;
    pitch = surface->pitch;
  }
  if (pixels && !sdl_) {
    // Preparing: in strips on the workers, while the caller goes on with the other
    // pieces.
    paintInStrips(b, pixels, pitch, w, h);
  } else if (pixels) {
    // Straight into the texture, in strips shared with up to three workers: the
    // landscape is the biggest piece of work of a first frame.
    WorkerPool::shared().forEach(kPaintStrips, kPaintHelpers - 1, [&](int i) { paintStrip(b, pixels, pitch, w, h, i); });
    SDL_UnlockTexture(p.texture);
  }
  if (!p.texture && !p.pending) return nullptr;
  keep(p);
  return &kept_.front();
}

void BackdropCache::keep(Picture p) {
  kept_.insert(kept_.begin(), p);
  if (kept_.size() > kKept) {
    finishPainting();  // the one let go may be in the painting
    release(kept_.back());
    kept_.pop_back();
  }
}

}  // namespace playroom::render
