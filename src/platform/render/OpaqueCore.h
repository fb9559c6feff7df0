// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The opaque white inside of a shape's texture (a rounded panel, a button), found once
// when the texture is made. A tinted or see-through, unscaled copy of such a texture is
// a fill of the tint wherever the texture is opaque white: SDL's software renderer then
// fills that inside as rectangles and copies only the rest, the same pixels at a
// fraction of the cost (its tinted blend takes about 9 ns a pixel).
#include <SDL.h>

#include <cstdint>

namespace playroom::render {

struct OpaqueCore {
  struct Box {
    int16_t x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // texture pixels, [x0, x1) x [y0, y1)
    bool empty() const { return x1 <= x0 || y1 <= y0; }
  };
  int16_t w = 0, h = 0;  // the texture's size
  // Two opaque white boxes through the middle: a wide one and a tall one, the tall one
  // reaching at least as far up and down as the wide one.
  Box wide, tall;
  bool any() const { return !wide.empty(); }

  // Of an RGBA32 surface.
  static OpaqueCore of(const SDL_Surface* s);
};

// Draws a copy of texture t (its core as found) at dst, in the renderer's scaled
// coordinates, tinted by color, split into fills and copies of the rest; false, drawing
// nothing, unless it draws the very pixels of the whole copy: SDL's software renderer
// (the caller's to know), a tint that is not opaque white (a copy without tint takes
// another blend), and a copy that lands unscaled, or a texture opaque all over (then
// a fill, however scaled). The texture's blend mode (blend) and modulation are set
// already.
bool drawSplit(SDL_Renderer* sdl, SDL_Texture* t, const OpaqueCore& core, const SDL_FRect& dst, SDL_Color color);

}  // namespace playroom::render
