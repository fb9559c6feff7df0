// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// SDL_image's functions that the game calls, reached through this table. On the
// desktop the library is opened by the first picture read or written: it pulls in the
// decoders of formats the game never reads (TIFF, WebP, JPEG...), which would
// otherwise all be mapped before main. The browser build links it, and the table
// points at the linked functions. Its errors are SDL's (IMG_GetError is SDL_GetError).
#include <SDL_image.h>

#include <optional>
#include <string>

namespace playroom::render {

struct ImageLibrary {
  decltype(&IMG_LoadTyped_RW) loadTypedRw;
  decltype(&IMG_LoadSizedSVG_RW) loadSizedSvgRw;
  decltype(&IMG_SavePNG) savePng;
};

// The system's SDL_image.
inline constexpr const char* kImageLibraryFile = "libSDL2_image-2.0.so.0";

// The table from the named library file, which stays loaded; nullopt, with the reason
// in error, when the file cannot be opened or lacks one of the functions.
std::optional<ImageLibrary> loadImageLibrary(const char* file, std::string* error);
// The system's table, loaded on the first call from any thread (pictures are made on
// several) and kept; null, with the same reason on every call, when it cannot be loaded.
const ImageLibrary* imageLibrary(std::string* error = nullptr);

}  // namespace playroom::render
