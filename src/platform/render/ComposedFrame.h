// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A window run's first frame, drawn while the window opens: on the preparing thread,
// SDL's software renderer draws it into a surface of the window's size and usual pixel
// format. Once the window is open the surface is copied into the window surface and
// shown at once. The scene renderer that drew it is left as it was, its pieces
// surfaces only, to be attached to the window's renderer as usual. Where the window
// turns out otherwise (another size or format, a GPU renderer), nothing is shown.
#include <SDL.h>

#include <atomic>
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
  // what is still missing as surfaces, then into the surface). Into the window's surface
  // when the window is open by then and offered it (offerWindowSurface), and it fits:
  // the copy is spared. False when the surface or its renderer cannot be had.
  bool compose(SceneRenderer& r, int w, int h, const std::function<void()>& draw);
  bool composed() const { return surface_ != nullptr || intoWindow_; }
  // On the main thread, once the window is open with a software renderer: the window's
  // surface, which no one else touches until the preparing thread is joined. Its pages
  // are then made present here, on a thread that would only wait, rather than one by
  // one as the frame is drawn into them.
  void offerWindowSurface(SDL_Surface* s);
  // The frame was drawn into the offered surface.
  bool intoWindowSurface() const { return intoWindow_; }

  // On the main thread, the window open: shows the frame in the window when it fits.
  // True when shown.
  bool show(SDL_Window* window, bool windowIsSoftware);
  // The same into any surface (the window's, or a test's): copied when size and format
  // are the frame's.
  bool copyInto(SDL_Surface* target) const;
  // Lets the surface go.
  void release();

 private:
  SDL_Surface* surface_ = nullptr;
  std::atomic<SDL_Surface*> offered_{nullptr};
  bool intoWindow_ = false;
};

}  // namespace playroom::render
