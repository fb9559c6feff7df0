// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/render/ComposedFrame.h"

#include "platform/render/SceneRenderer.h"

#ifdef __linux__
#include <sys/mman.h>
#include <unistd.h>
#endif

#include <cstdint>

namespace playroom::render {

namespace {
// The format of an X11 window surface on a 24-bit screen, the usual desktop. A window
// with another one is drawn as usual instead.
constexpr Uint32 kUsualWindowFormat = SDL_PIXELFORMAT_RGB888;
}  // namespace

ComposedFrame::~ComposedFrame() { release(); }

void ComposedFrame::offerWindowSurface(SDL_Surface* s) {
  offered_.store(s);
#if defined(__linux__) && defined(MADV_POPULATE_WRITE)
  // The kernel maps the pages without writing to them: the frame may be drawn meanwhile.
  // An older kernel refuses, and the pages come as they are drawn into.
  if (!s || !s->pixels) return;
  const uintptr_t page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
  uintptr_t begin = reinterpret_cast<uintptr_t>(s->pixels), end = begin + static_cast<size_t>(s->pitch) * s->h;
  begin = (begin + page - 1) / page * page;
  if (end > begin) madvise(reinterpret_cast<void*>(begin), (end - begin) / page * page, MADV_POPULATE_WRITE);
#endif
}

void ComposedFrame::release() {
  if (surface_) SDL_FreeSurface(surface_);
  surface_ = nullptr;
  intoWindow_ = false;
}

bool ComposedFrame::compose(SceneRenderer& r, int w, int h, const std::function<void()>& draw) {
  release();
  draw();  // makes, as surfaces, what the frame still lacks: kept for the window
  SDL_Surface* window = offered_.load();
  SDL_Surface* target = nullptr;
  if (window && window->w == w && window->h == h && window->format->format == kUsualWindowFormat) {
    target = window;
  } else {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, kUsualWindowFormat);
    target = surface_;
  }
  SDL_Renderer* renderer = target ? SDL_CreateSoftwareRenderer(target) : nullptr;
  if (!renderer) {
    release();
    return false;
  }
  r.setDirectBackdrop(target);
  r.attachRenderer(renderer, true);
  draw();
  SDL_RenderFlush(renderer);
  // Back to surfaces only: the textures drawn with go now, not once the window is open.
  r.attachRenderer(nullptr);
  r.setDirectBackdrop(nullptr);
  SDL_DestroyRenderer(renderer);
  intoWindow_ = target == window;
  return true;
}

bool ComposedFrame::show(SDL_Window* window, bool windowIsSoftware) {
  // The window's software renderer draws into its window surface, which keeps the
  // pixels: its next frames go on from the frame shown.
  if (!windowIsSoftware) return false;
  if (intoWindow_) return SDL_UpdateWindowSurface(window) == 0;
  return copyInto(SDL_GetWindowSurface(window)) && SDL_UpdateWindowSurface(window) == 0;
}

bool ComposedFrame::copyInto(SDL_Surface* target) const {
  if (!surface_ || !target || target->w != surface_->w || target->h != surface_->h ||
      target->format->format != surface_->format->format)
    return false;
  SDL_SetSurfaceBlendMode(surface_, SDL_BLENDMODE_NONE);
  return SDL_BlitSurface(surface_, nullptr, target, nullptr) == 0;
}

}  // namespace playroom::render
