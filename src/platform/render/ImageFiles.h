#pragma once
// Image files: read with SDL_image, written as PNG with SDL_image.
#include <SDL.h>

#include <filesystem>
#include <string>
#include <string_view>

namespace playroom::render {

// The image as a surface (the caller frees it), or null with the reason in error.
SDL_Surface* loadImage(const std::filesystem::path& file, std::string* error);
// An SVG document rasterised to fit width x height pixels, keeping its proportions (so
// one side may come out shorter), as RGBA32 with straight alpha; null with the reason.
SDL_Surface* rasteriseSvg(std::string_view svg, int width, int height, std::string* error);
// A PNG of the surface (any pixel format).
bool savePng(SDL_Surface* surface, const std::filesystem::path& file, std::string* error);

}  // namespace playroom::render
