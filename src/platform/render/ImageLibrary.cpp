// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/render/ImageLibrary.h"

#include "platform/services/SharedLibrary.h"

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

const ImageLibrary* imageLibrary(std::string* error) { return loadedOnce(kImageLibraryFile, &loadImageLibrary, error); }

}  // namespace playroom::render
