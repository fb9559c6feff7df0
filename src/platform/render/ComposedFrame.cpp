// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/render/ComposedFrame.h"

#include "platform/render/SceneRenderer.h"

namespace playroom::render {

namespace {
// The format of an X11 window surface on a 24-bit screen, the usual desktop. A window
// with another one is drawn as usual instead.
constexpr Uint32 kUsualWindowFormat = SDL_PIXELFORMAT_RGB888;
}  // namespace

ComposedFrame::~ComposedFrame() { release(); }

void ComposedFrame::release() {
  if (surface_) SDL_FreeSurface(surface_);
  surface_ = nullptr;
}

bool ComposedFrame::compose(SceneRenderer& r, int w, int h, const std::function<void()>& draw) {
  release();
  draw();  // makes, as surfaces, what the frame still lacks: kept for the window
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, kUsualWindowFormat);
  SDL_Renderer* renderer = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
  if (!renderer) {
    release();
    return false;
  }
  r.attachRenderer(renderer, true);
  draw();
  SDL_RenderFlush(renderer);
  // Back to surfaces only: the textures drawn with go now, not once the window is open.
  r.attachRenderer(nullptr);
  SDL_DestroyRenderer(renderer);
  return true;
}

bool ComposedFrame::show(SDL_Window* window, bool windowIsSoftware) {
  // The window's software renderer draws into its window surface, which keeps the
  // pixels: its next frames go on from the copy.
  return windowIsSoftware && copyInto(SDL_GetWindowSurface(window)) && SDL_UpdateWindowSurface(window) == 0;
}

bool ComposedFrame::copyInto(SDL_Surface* target) const {
  if (!surface_ || !target || target->w != surface_->w || target->h != surface_->h ||
      target->format->format != surface_->format->format)
    return false;
  SDL_SetSurfaceBlendMode(surface_, SDL_BLENDMODE_NONE);
  return SDL_BlitSurface(surface_, nullptr, target, nullptr) == 0;
}

}  // namespace playroom::render
