// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Paints a Backdrop (sky gradient, sun, clouds, hills) into an RGBA surface of the
// game frame's output size, on the CPU. The renderer does this once per backdrop and
// size and then copies one texture a frame: drawing the same landscape with triangles
// every frame costs a software renderer most of its frame time.
#include <SDL.h>

#include <cstdint>

namespace playroom {
class Backdrop;
}

namespace playroom::render {

// w x h output pixels for the 1280x800 reference frame. The caller frees the surface.
SDL_Surface* paintBackdrop(const Backdrop& b, int w, int h);
// Paints rows [rowBegin, rowEnd) of the same picture into RGBA32 pixels (for example a
// locked texture, so that no second copy of the frame is made). Disjoint row ranges
// may be painted at the same time on different threads.
void paintBackdropRows(const Backdrop& b, void* pixels, int pitch, int w, int h, int rowBegin, int rowEnd);
// Changes whenever a value that shows changes; with the size it keys the cached texture.
uint64_t backdropKey(const Backdrop& b);

}  // namespace playroom::render
