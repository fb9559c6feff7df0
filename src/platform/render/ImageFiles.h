#pragma once
// Image files: read with SDL_image, written as PNG with SDL_image.
#include <SDL.h>

#include <filesystem>
#include <string>

namespace playroom::render {

// The image as a surface (the caller frees it), or null with the reason in error.
SDL_Surface* loadImage(const std::filesystem::path& file, std::string* error);
// A PNG of the surface (any pixel format).
bool savePng(SDL_Surface* surface, const std::filesystem::path& file, std::string* error);

}  // namespace playroom::render
