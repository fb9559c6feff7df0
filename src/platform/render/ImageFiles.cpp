#include "platform/render/ImageFiles.h"

#include <SDL_image.h>

namespace playroom::render {

SDL_Surface* loadImage(const std::filesystem::path& file, std::string* error) {
  SDL_Surface* s = IMG_Load(file.string().c_str());
  if (!s && error) *error = IMG_GetError();
  return s;
}

SDL_Surface* rasteriseSvg(std::string_view svg, int width, int height, std::string* error) {
  SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
  SDL_Surface* s = rw ? IMG_LoadSizedSVG_RW(rw, width, height) : nullptr;
  if (rw) SDL_RWclose(rw);
  if (!s) {
    if (error) *error = IMG_GetError();
    return nullptr;
  }
  if (s->format->format == SDL_PIXELFORMAT_RGBA32) return s;
  SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(s);
  if (!c && error) *error = SDL_GetError();
  return c;
}

bool savePng(SDL_Surface* surface, const std::filesystem::path& file, std::string* error) {
  if (IMG_SavePNG(surface, file.string().c_str()) == 0) return true;
  if (error) *error = "cannot write " + file.string() + ": " + IMG_GetError();
  return false;
}

}  // namespace playroom::render
