// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Image files: PNG pictures read with SDL_image, frames written as PNG with SDL_image.
// A failure comes back with the reason, as for a missing file.
#include <SDL.h>

#include <filesystem>
#include <string>
#include <string_view>

namespace playroom::render {

// The largest picture side: a bigger one would cost hundreds of megabytes once decoded.
constexpr int kMaxPictureSide = 4096;

// The PNG image as a surface (the caller frees it), or null with the reason in error.
// The size is read from the file's header and checked before anything is decoded.
SDL_Surface* loadImage(const std::filesystem::path& file, std::string* error);
// An SVG document rasterised to fit width x height pixels, keeping its proportions (so
// one side may come out shorter), as RGBA32 with straight alpha; null with the reason.
SDL_Surface* rasteriseSvg(std::string_view svg, int width, int height, std::string* error);
// A PNG of the surface (any pixel format). The folder must exist. The reason in error
// does not repeat the file's name.
bool savePng(SDL_Surface* surface, const std::filesystem::path& file, std::string* error);

}  // namespace playroom::render
