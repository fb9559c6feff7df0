// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/render/SystemFonts.h"

#include <fontconfig/fontconfig.h>

namespace playroom::render {

// This loads a configuration of its own without making it fontconfig's current one, so the object
// owns it; a null result leaves every find empty.
SystemFonts::SystemFonts() : config_(FcInitLoadConfigAndFonts()) {}

SystemFonts::~SystemFonts() {
  if (config_) FcConfigDestroy(config_);
}

std::optional<std::string> SystemFonts::find(const std::string& family, const std::string& style) const {
  if (!config_) return std::nullopt;
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  FcPatternAddString(pattern, FC_STYLE, reinterpret_cast<const FcChar8*>(style.c_str()));
  FcObjectSet* wanted = FcObjectSetCreate();
  // Listed patterns carry only the properties named here, so the file must be asked for to be read
  // below.
  FcObjectSetAdd(wanted, FC_FILE);
  // A listing, unlike a match, holds only fonts that have the family and style asked for.
  FcFontSet* fonts = FcFontList(config_, pattern, wanted);
  std::optional<std::string> file;
  // The first entry with a file wins; a null or empty list leaves the result empty.
  for (int i = 0; fonts && i < fonts->nfont && !file; ++i) {
    FcChar8* f = nullptr;
    // The string belongs to the listed pattern, so it is copied before the set is destroyed.
    if (FcPatternGetString(fonts->fonts[i], FC_FILE, 0, &f) == FcResultMatch && f)
      file = reinterpret_cast<const char*>(f);
  }
  if (fonts) FcFontSetDestroy(fonts);
  FcObjectSetDestroy(wanted);
  FcPatternDestroy(pattern);
  return file;
}

}  // namespace playroom::render
