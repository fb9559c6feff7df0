// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/render/ImageLibrary.h"

#include "platform/services/SharedLibrary.h"

namespace playroom::render {

#ifdef __EMSCRIPTEN__
// Fills the table of SDL_image functions: from the linked addresses in the browser build, where
// both arguments are ignored, and by name from the opened library elsewhere. The shared accessor
// at the end hands out the system library's table.
std::optional<ImageLibrary> loadImageLibrary(const char*, std::string*) {
  return ImageLibrary{&IMG_LoadTyped_RW, &IMG_LoadSizedSVG_RW, &IMG_SavePNG};
}
#else
std::optional<ImageLibrary> loadImageLibrary(const char* file, std::string* error) {
  return bindTable<ImageLibrary>(file, error, [](SharedLibrary& l, ImageLibrary& t) {
    return l.bind("IMG_LoadTyped_RW", t.loadTypedRw) && l.bind("IMG_LoadSizedSVG_RW", t.loadSizedSvgRw) &&
           l.bind("IMG_SavePNG", t.savePng);
  });
}
#endif

const ImageLibrary* imageLibrary(std::string* error) { return loadedOnce(kImageLibraryFile, &loadImageLibrary, error); }

}  // namespace playroom::render
