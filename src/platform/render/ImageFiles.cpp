#include "platform/render/ImageFiles.h"

#include <SDL_image.h>

namespace playroom::render {

SDL_Surface* loadImage(const std::filesystem::path& file, std::string* error) {
  SDL_Surface* s = IMG_Load(file.string().c_str());
  if (!s && error) *error = IMG_GetError();
  return s;
}

bool savePng(SDL_Surface* surface, const std::filesystem::path& file, std::string* error) {
  if (IMG_SavePNG(surface, file.string().c_str()) == 0) return true;
  if (error) *error = "cannot write " + file.string() + ": " + IMG_GetError();
  return false;
}

}  // namespace playroom::render
