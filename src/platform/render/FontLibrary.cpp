// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/render/FontLibrary.h"

#include "platform/services/SharedLibrary.h"

namespace playroom::render {

#ifdef __EMSCRIPTEN__
std::optional<FontLibrary> loadFontLibrary(const char*, std::string*) {
  return FontLibrary{&TTF_Init, &TTF_Quit, &TTF_OpenFont, &TTF_CloseFont, &TTF_SetFontSize, &TTF_RenderUTF8_Blended};
}
#else
std::optional<FontLibrary> loadFontLibrary(const char* file, std::string* error) {
  SharedLibrary library(file);
  FontLibrary t{};
  bool bound = library.bind("TTF_Init", t.init) && library.bind("TTF_Quit", t.quit) &&
               library.bind("TTF_OpenFont", t.openFont) && library.bind("TTF_CloseFont", t.closeFont) &&
               library.bind("TTF_SetFontSize", t.setFontSize) &&
               library.bind("TTF_RenderUTF8_Blended", t.renderUtf8Blended);
  if (!bound) {
    if (error) *error = library.error();
    return std::nullopt;
  }
  library.keep();
  return t;
}
#endif

const FontLibrary* fontLibrary(std::string* error) { return loadedOnce(kFontLibraryFile, &loadFontLibrary, error); }

}  // namespace playroom::render
