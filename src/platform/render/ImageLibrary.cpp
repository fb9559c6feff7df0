// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/render/ImageLibrary.h"

#ifndef __EMSCRIPTEN__
#include "platform/services/SharedLibrary.h"
#endif

namespace playroom::render {

#ifdef __EMSCRIPTEN__
std::optional<ImageLibrary> loadImageLibrary(const char*, std::string*) {
  return ImageLibrary{&IMG_LoadTyped_RW, &IMG_LoadSizedSVG_RW, &IMG_SavePNG};
}
#else
std::optional<ImageLibrary> loadImageLibrary(const char* file, std::string* error) {
  SharedLibrary library(file);
  ImageLibrary t{};
  if (!library.bind("IMG_LoadTyped_RW", t.loadTypedRw) || !library.bind("IMG_LoadSizedSVG_RW", t.loadSizedSvgRw) ||
      !library.bind("IMG_SavePNG", t.savePng)) {
    if (error) *error = library.error();
    return std::nullopt;
  }
  library.keep();
  return t;
}
#endif

const ImageLibrary* imageLibrary(std::string* error) {
  struct Loaded {
    std::optional<ImageLibrary> table;
    std::string error;
  };
  // A function-local static: the first caller loads it, any others wait for that.
  static const Loaded loaded = [] {
    Loaded l;
    l.table = loadImageLibrary(kImageLibraryFile, &l.error);
    return l;
  }();
  if (!loaded.table && error) *error = loaded.error;
  return loaded.table ? &*loaded.table : nullptr;
}

}  // namespace playroom::render
