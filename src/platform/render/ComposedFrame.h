// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A window run's first frame, drawn while the window opens: on the preparing thread,
// SDL's software renderer draws it into a surface of the window's size and usual pixel
// format. Once the window is open the surface is copied into the window surface and
// shown at once, and the scene renderer that drew it moves to the window's renderer
// (its pictures, texts and backdrop become the window's textures). Where the window
// turns out otherwise (another size or format, a GPU renderer), nothing is shown and
// the scene renderer goes back to surfaces only, to be attached as usual.
#include <SDL.h>

#include <functional>

namespace playroom::render {

class SceneRenderer;

class ComposedFrame {
 public:
  ComposedFrame() = default;
  ~ComposedFrame();
  ComposedFrame(const ComposedFrame&) = delete;
  ComposedFrame& operator=(const ComposedFrame&) = delete;

  // On the preparing thread, with the scene's first frame played. r: a renderer without
  // an SDL renderer, its pieces made; draw draws the frame with it (twice: first to make
  // what is still missing as surfaces, then into the surface). r is left attached to
  // the surface's renderer. False when the surface or its renderer cannot be had (r is
  // then as it was).
  bool compose(SceneRenderer& r, int w, int h, const std::function<void()>& draw);
  bool composed() const { return renderer_ != nullptr; }

  // On the main thread, the window open: shows the frame in the window when it fits.
  // True when shown.
  bool show(SDL_Window* window, bool windowIsSoftware);
  // The same into any surface (the window's, or a test's): copied when size and format
  // are the frame's.
  bool copyInto(SDL_Surface* target);
  // Then, r attached to nothing else since compose: r moves to windowRenderer when the
  // frame was shown, else back to surfaces only. The surface and its renderer go.
  void handOver(SceneRenderer& r, SDL_Renderer* windowRenderer);

 private:
  void release();

  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  bool shown_ = false;
};

}  // namespace playroom::render
