// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/render/SvgRasterOnce.h"

#include <condition_variable>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <tuple>
#include <utility>

#include "platform/render/Fnv1a.h"
#include "platform/render/ImageFiles.h"

namespace playroom::render {

namespace {
// A rasterisation under way, and what it gave once over.
struct Raster {
  std::mutex mutex;
  std::condition_variable over;
  bool done = false;
  int waiting = 0;
  SDL_Surface* result = nullptr;  // kept for those waiting, freed by the last of them
  std::string why;
};

using Key = std::tuple<uint64_t, size_t, int, int>;  // the text's hash and length, the size
std::mutex underWayMutex;
std::map<Key, std::shared_ptr<Raster>> underWay;

// Its own pixels: only reads the one shared, and no SDL state of it.
SDL_Surface* copyOf(const SDL_Surface* s) {
  SDL_Surface* c = SDL_CreateRGBSurfaceWithFormat(0, s->w, s->h, 32, SDL_PIXELFORMAT_RGBA32);
  if (!c) return nullptr;
  size_t row = static_cast<size_t>(s->w) * 4;
  for (int y = 0; y < s->h; ++y)
    std::memcpy(static_cast<uint8_t*>(c->pixels) + static_cast<size_t>(y) * c->pitch,
                static_cast<const uint8_t*>(s->pixels) + static_cast<size_t>(y) * s->pitch, row);
  return c;
}
}  // namespace

SDL_Surface* rasteriseSvgOnce(std::string_view svg, int width, int height, std::string* error) {
  uint64_t hash = kFnvStart;
  fnvMix(hash, svg.data(), svg.size());
  Key key{hash, svg.size(), width, height};
  std::shared_ptr<Raster> r;
  bool mine = false;
  {
    std::lock_guard<std::mutex> lock(underWayMutex);
    auto [at, added] = underWay.try_emplace(key, nullptr);
    if (added) at->second = std::make_shared<Raster>();
    r = at->second;
    mine = added;
    if (!mine) {
      std::lock_guard<std::mutex> l(r->mutex);
      ++r->waiting;
    }
  }
  if (mine) {
    std::string why;
    SDL_Surface* s = rasteriseSvg(svg, width, height, &why);
    {
      std::lock_guard<std::mutex> lock(underWayMutex);
      underWay.erase(key);  // who comes from now on makes it again (or finds it kept)
    }
    std::lock_guard<std::mutex> l(r->mutex);
    r->done = true;
    r->why = why;
    if (s && r->waiting > 0) r->result = copyOf(s);
    r->over.notify_all();
    if (!s && error) *error = why;
    return s;
  }
  std::unique_lock<std::mutex> l(r->mutex);
  r->over.wait(l, [&] { return r->done; });
  SDL_Surface* s = r->result ? copyOf(r->result) : nullptr;
  if (--r->waiting == 0 && r->result) SDL_FreeSurface(std::exchange(r->result, nullptr));
  if (!s && error) *error = r->why.empty() ? SDL_GetError() : r->why;
  return s;
}

}  // namespace playroom::render
