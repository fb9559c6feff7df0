// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// SDL_ttf's functions that the game calls, reached through this table. On the desktop
// the library is opened on first use, by the thread that checks the fonts beside the
// first scene's load: with FreeType, HarfBuzz and GLib behind it, mapped before main it
// would hold back the window's opening. The browser build links it, and the table
// points at the linked functions.
#include <SDL_ttf.h>

#include <optional>
#include <string>

namespace playroom::render {

struct FontLibrary {
  decltype(&TTF_Init) init;
  decltype(&TTF_Quit) quit;
  decltype(&TTF_OpenFont) openFont;
  decltype(&TTF_CloseFont) closeFont;
  decltype(&TTF_SetFontSize) setFontSize;
  decltype(&TTF_RenderUTF8_Blended) renderUtf8Blended;
};

// The system's SDL_ttf.
inline constexpr const char* kFontLibraryFile = "libSDL2_ttf-2.0.so.0";

// The table from the named library file, which stays loaded; nullopt, with the reason
// in error, when the file cannot be opened or lacks one of the functions.
std::optional<FontLibrary> loadFontLibrary(const char* file, std::string* error);
// The system's table, loaded on the first call from any thread and kept; null, with
// the same reason on every call, when it cannot be loaded.
const FontLibrary* fontLibrary(std::string* error = nullptr);

}  // namespace playroom::render
