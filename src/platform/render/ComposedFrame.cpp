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
  if (renderer_) SDL_DestroyRenderer(renderer_);  // its textures with it
  if (surface_) SDL_FreeSurface(surface_);
  renderer_ = nullptr;
  surface_ = nullptr;
  shown_ = false;
}

bool ComposedFrame::compose(SceneRenderer& r, int w, int h, const std::function<void()>& draw) {
  release();
  draw();  // makes, as surfaces, what the frame still lacks: kept for the window
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, kUsualWindowFormat);
  renderer_ = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
  if (!renderer_) {
    release();
    return false;
  }
  r.attachRenderer(renderer_, true);
  draw();
  SDL_RenderFlush(renderer_);
  return true;
}

bool ComposedFrame::show(SDL_Window* window, bool windowIsSoftware) {
  // The window's software renderer draws into its window surface, which keeps the
  // pixels: its next frames go on from the copy.
  return windowIsSoftware && copyInto(SDL_GetWindowSurface(window)) && SDL_UpdateWindowSurface(window) == 0;
}

bool ComposedFrame::copyInto(SDL_Surface* target) {
  if (!renderer_ || !target || target->w != surface_->w || target->h != surface_->h ||
      target->format->format != surface_->format->format)
    return false;
  SDL_SetSurfaceBlendMode(surface_, SDL_BLENDMODE_NONE);
  shown_ = SDL_BlitSurface(surface_, nullptr, target, nullptr) == 0;
  return shown_;
}

void ComposedFrame::handOver(SceneRenderer& r, SDL_Renderer* windowRenderer) {
  if (!renderer_) return;
  // Before the surface's renderer goes: its textures go with it.
  r.attachRenderer(shown_ ? windowRenderer : nullptr);
  release();
}

}  // namespace playroom::render
