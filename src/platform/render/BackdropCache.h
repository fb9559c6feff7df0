// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The backdrops a renderer has painted (BackdropPainter.h), per look and output size,
// the last used first: scenes that share a look (most games) find it painted. With a
// renderer each is a streaming texture painted in place; a cache without one (that only
// prepares) paints into a surface that becomes the texture once a renderer is attached
// or the pieces are adopted. Painting runs in strips on the worker pool.
#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/base/WorkerPool.h"

namespace playroom {
class Backdrop;
}

namespace playroom::render {

class TextureCache;

class BackdropCache {
 public:
  struct Picture {
    uint64_t key = 0;
    int w = 0, h = 0;
    SDL_Texture* texture = nullptr;
    SDL_Surface* pending = nullptr;
    uint64_t id = 0;  // as TextureCache gives ids, apart from the cache's
  };
  static constexpr size_t kKept = 3;

  explicit BackdropCache(SDL_Renderer* renderer) : sdl_(renderer) {}
  ~BackdropCache();
  BackdropCache(const BackdropCache&) = delete;
  BackdropCache& operator=(const BackdropCache&) = delete;

  // The backdrop of that look at w x h, painted now when missing (null on failure, tried
  // again at the next frame). With a renderer it is painted before this returns (in
  // strips shared with up to three workers); without one its painting goes on on the
  // workers while the caller goes on, and a new surface's bytes come out of budget's
  // (TextureCache::takeFromBudget).
  Picture* get(const Backdrop& b, int w, int h, TextureCache& budget);
  // Starts painting that look for the renderer's current output, on the workers, when
  // it is not kept: the next get of it (a frame drawn) waits for it.
  void paintAhead(const Backdrop& look);
  // Whatever reads a backdrop's surface or texture finishes the painting first (taking
  // the strips no worker has begun).
  void finishPainting();
  // A new renderer (or none): a texture of the other renderer goes, and is painted again
  // when next drawn unless its surface was kept (keepSurfaces). A surface waiting for a
  // renderer becomes its texture, unless keepPending (a frame drawn ahead copies it
  // straight in). True when the renderer changed.
  bool attachRenderer(SDL_Renderer* renderer, bool keepSurfaces, bool keepPending);
  // The surfaces painted by a cache that only prepares join this one (as textures when
  // it has a renderer), behind the looks in use; those it has are dropped. markMoved:
  // from keeps each look's key and size without its surface, so it does not paint it again.
  void adopt(BackdropCache& from, bool markMoved);
  // Backdrops painted and kept (made or waiting for a renderer).
  size_t count() const;
  // A texture of the renderer made from a painted surface (streaming RGBA32, the format
  // it is painted in), or null.
  static SDL_Texture* textureOf(SDL_Renderer* renderer, const SDL_Surface* painted);

 private:
  void keep(Picture p);
  static void release(Picture& p);
  // Begins the strips of a look's painting into pixels, from a copy of the look.
  void paintInStrips(const Backdrop& b, void* pixels, int pitch, int w, int h);

  SDL_Renderer* sdl_;
  std::vector<Picture> kept_;
  std::vector<WorkerPool::Shares> painting_;
  std::vector<SDL_Texture*> locked_;  // painted into while the painting goes on
};

}  // namespace playroom::render
