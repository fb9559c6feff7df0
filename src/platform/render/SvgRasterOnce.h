// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One rasterisation at a time of each SVG picture at each size, across threads: a big
// picture takes SDL_image seconds, and a tap that needs the picture a worker is
// building ahead would otherwise make it a second time beside it, on a busy machine
// slower than either alone. The thread that comes second waits for the first and takes
// a copy of its pixels (or its failure).
#include <SDL.h>

#include <string>
#include <string_view>

namespace playroom::render {

// As rasteriseSvg (ImageFiles.h): RGBA32, the caller frees it; null with the reason.
SDL_Surface* rasteriseSvgOnce(std::string_view svg, int width, int height, std::string* error);

}  // namespace playroom::render
