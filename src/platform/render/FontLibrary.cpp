// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/render/FontLibrary.h"

#include "platform/services/SharedLibrary.h"

namespace playroom::render {

#ifdef __EMSCRIPTEN__
// Fills the table of SDL_ttf functions in one of two ways, chosen at compile time: the browser
// build takes the addresses of the linked functions and ignores both arguments, other builds bind
// each function by name from the opened library.
std::optional<FontLibrary> loadFontLibrary(const char*, std::string*) {
  return FontLibrary{&TTF_Init, &TTF_Quit, &TTF_OpenFont, &TTF_CloseFont, &TTF_SetFontSize, &TTF_RenderUTF8_Blended};
}
#else
std::optional<FontLibrary> loadFontLibrary(const char* file, std::string* error) {
  return bindTable<FontLibrary>(file, error, [](SharedLibrary& l, FontLibrary& t) {
    // Each name must match its field: the chain stops at the first failed bind.
    return l.bind("TTF_Init", t.init) && l.bind("TTF_Quit", t.quit) && l.bind("TTF_OpenFont", t.openFont) &&
           l.bind("TTF_CloseFont", t.closeFont) && l.bind("TTF_SetFontSize", t.setFontSize) &&
           l.bind("TTF_RenderUTF8_Blended", t.renderUtf8Blended);
  });
}
#endif

const FontLibrary* fontLibrary(std::string* error) { return loadedOnce(kFontLibraryFile, &loadFontLibrary, error); }

}  // namespace playroom::render
