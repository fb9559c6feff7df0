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
  return bindTable<Fontconfig>(file, error, [](SharedLibrary& l, Fontconfig& t) {
    return l.bind("FcInitLoadConfigAndFonts", t.initLoadConfigAndFonts) && l.bind("FcConfigDestroy", t.configDestroy) &&
           l.bind("FcPatternCreate", t.patternCreate) && l.bind("FcPatternAddString", t.patternAddString) &&
           l.bind("FcPatternGetString", t.patternGetString) && l.bind("FcPatternDestroy", t.patternDestroy) &&
           l.bind("FcObjectSetCreate", t.objectSetCreate) && l.bind("FcObjectSetAdd", t.objectSetAdd) &&
           l.bind("FcObjectSetDestroy", t.objectSetDestroy) && l.bind("FcFontList", t.fontList) &&
           l.bind("FcFontSetDestroy", t.fontSetDestroy);
  });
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
