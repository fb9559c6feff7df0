// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/render/SystemFonts.h"

#include <fontconfig/fontconfig.h>

#include "platform/services/SharedLibrary.h"

namespace playroom::render {

// Fontconfig's functions, from the library opened on first use: the fonts are looked
// up through it only where they are not where Debian's packages put them, so it, and
// the libraries behind it, are not mapped before main.
struct Fontconfig {
  decltype(&FcInitLoadConfigAndFonts) initLoadConfigAndFonts;
  decltype(&FcConfigDestroy) configDestroy;
  decltype(&FcPatternCreate) patternCreate;
  decltype(&FcPatternAddString) patternAddString;
  decltype(&FcPatternGetString) patternGetString;
  decltype(&FcPatternDestroy) patternDestroy;
  decltype(&FcObjectSetCreate) objectSetCreate;
  decltype(&FcObjectSetAdd) objectSetAdd;
  decltype(&FcObjectSetDestroy) objectSetDestroy;
  decltype(&FcFontList) fontList;
  decltype(&FcFontSetDestroy) fontSetDestroy;
};

namespace {
std::optional<Fontconfig> loadFontconfig(const char* file, std::string* error) {
  SharedLibrary library(file);
  Fontconfig t{};
  bool bound = library.bind("FcInitLoadConfigAndFonts", t.initLoadConfigAndFonts) &&
               library.bind("FcConfigDestroy", t.configDestroy) && library.bind("FcPatternCreate", t.patternCreate) &&
               library.bind("FcPatternAddString", t.patternAddString) &&
               library.bind("FcPatternGetString", t.patternGetString) &&
               library.bind("FcPatternDestroy", t.patternDestroy) && library.bind("FcObjectSetCreate", t.objectSetCreate) &&
               library.bind("FcObjectSetAdd", t.objectSetAdd) && library.bind("FcObjectSetDestroy", t.objectSetDestroy) &&
               library.bind("FcFontList", t.fontList) && library.bind("FcFontSetDestroy", t.fontSetDestroy);
  if (!bound) {
    if (error) *error = library.error();
    return std::nullopt;
  }
  library.keep();
  return t;
}

const Fontconfig* fontconfig() { return loadedOnce("libfontconfig.so.1", &loadFontconfig, nullptr); }
}  // namespace

SystemFonts::SystemFonts() : fc_(fontconfig()), config_(fc_ ? fc_->initLoadConfigAndFonts() : nullptr) {}

SystemFonts::~SystemFonts() {
  if (config_) fc_->configDestroy(config_);
}

std::optional<std::string> SystemFonts::find(const std::string& family, const std::string& style) const {
  if (!config_) return std::nullopt;
  FcPattern* pattern = fc_->patternCreate();
  fc_->patternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  fc_->patternAddString(pattern, FC_STYLE, reinterpret_cast<const FcChar8*>(style.c_str()));
  FcObjectSet* wanted = fc_->objectSetCreate();
  fc_->objectSetAdd(wanted, FC_FILE);
  // A listing, unlike a match, holds only fonts that have the family and style asked for.
  FcFontSet* fonts = fc_->fontList(config_, pattern, wanted);
  std::optional<std::string> file;
  for (int i = 0; fonts && i < fonts->nfont && !file; ++i) {
    FcChar8* f = nullptr;
    if (fc_->patternGetString(fonts->fonts[i], FC_FILE, 0, &f) == FcResultMatch && f)
      file = reinterpret_cast<const char*>(f);
  }
  if (fonts) fc_->fontSetDestroy(fonts);
  fc_->objectSetDestroy(wanted);
  fc_->patternDestroy(pattern);
  return file;
}

}  // namespace playroom::render
