#pragma once
// Image files: reading with SDL_image (opened on the first image file, see
// LazyLibrary.h) and writing PNG with zlib, which the font library loads anyway.
#include <SDL.h>

#include <filesystem>
#include <string>

namespace playroom::render {

// The image as a surface (the caller frees it), or null with the reason in error.
SDL_Surface* loadImage(const std::filesystem::path& file, std::string* error);
// An 8-bit RGBA PNG of the surface (any pixel format).
bool savePng(SDL_Surface* surface, const std::filesystem::path& file, std::string* error);

}  // namespace playroom::render
