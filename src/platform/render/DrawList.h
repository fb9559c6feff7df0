// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One frame's drawing calls, listed as the frame is walked, then drawn: not at all when
// they are the frame drawn last (the output still shows it: an idle menu costs next to
// nothing), else whole, or, for an output that keeps its pixels from frame to frame (a
// software renderer's surface), only the rectangles that changed (DamageTracker.h).
#include <SDL.h>

#include <cstdint>
#include <vector>

#include "platform/render/DamageTracker.h"
#include "platform/render/Letterbox.h"
#include "platform/render/OpaqueCore.h"

namespace playroom::render {

// One drawing call: a texture copy, or (no texture) a filled rectangle. A copy of part
// of a texture (uv: left, top, width, height as fractions) is drawn as two textured
// triangles, whose float coordinates keep a scroll smooth and seamless. Coordinates are
// in scaled units (the renderer's scale is the letterbox's).
struct DrawCall {
  SDL_Texture* texture;
  uint64_t textureId;
  SDL_FRect dst;
  float angle;
  int flip;
  SDL_Color color;
  SDL_BlendMode blend;
  SDL_FRect uv{0, 0, 1, 1};
  OpaqueCore core{};  // the texture's opaque inside, if it has one
};

class DrawList {
 public:
  void add(const DrawCall& c) { calls_.push_back(c); }
  void clear() { calls_.clear(); }
  // Draws the calls listed through sdl, scaled as box says, unless they are the frame
  // drawn last; true when something was drawn. The list is empty afterwards. Without a
  // renderer (preparing) nothing is drawn.
  bool submit(SDL_Renderer* sdl, const Letterbox& box, bool software);
  // The output lost its content (exposed, resized): the next frame is drawn in full.
  void invalidate() {
    drawnKey_ = 0;
    tracker_.invalidate();
  }
  void setPartialRedraw(bool on) {
    partial_ = on;
    invalidate();
  }
  // After a submit with partial redraw: the rectangles drawn (empty: the whole output).
  const std::vector<SDL_Rect>& damage() const { return damage_; }

 private:
  static uint64_t callKey(const DrawCall& c);
  static SDL_Rect boundsOf(const DrawCall& c, float scale);  // in output pixels, with a margin
  static bool clipSafe(const DrawCall& c, float scale);
  static void drawCall(SDL_Renderer* sdl, const DrawCall& c, bool software);
  static void drawPart(SDL_Renderer* sdl, const DrawCall& c);
  // Redraws only what changed since the last frame; false when it must be drawn whole.
  bool submitDamage(SDL_Renderer* sdl, float scale, bool software, int outW, int outH);

  std::vector<DrawCall> calls_;
  uint64_t drawnKey_ = 0;  // of the frame the output shows (0: none)
  bool partial_ = false;
  DamageTracker tracker_;
  std::vector<DamageTracker::Item> items_;  // this frame's calls as the tracker sees them
  std::vector<SDL_Rect> damage_;
};

}  // namespace playroom::render
