// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/render/ImageFiles.h"

#include <SDL_image.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/base/DataFile.h"
#include "platform/vector/SvgDocument.h"

namespace playroom::render {

namespace {
uint32_t bigEndian(const unsigned char* p) { return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3]; }
}  // namespace

SDL_Surface* loadImage(const std::filesystem::path& file, std::string* error) {
  auto fail = [&](std::string why) -> SDL_Surface* {
    if (error) *error = std::move(why);
    return nullptr;
  };
  std::string why;
  std::optional<std::string> data = readDataFile(file, DataFileLimits::kPictureBytes, &why);
  if (!data) return fail(why);
  // The signature, then the IHDR chunk: length, "IHDR", width, height.
  static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  const auto* b = reinterpret_cast<const unsigned char*>(data->data());
  if (data->size() < 24 || std::memcmp(b, kSignature, 8) != 0 || std::memcmp(b + 12, "IHDR", 4) != 0)
    return fail("not a PNG file");
  uint32_t w = bigEndian(b + 16), h = bigEndian(b + 20);
  if (w == 0 || h == 0 || w > kMaxPictureSide || h > kMaxPictureSide)
    return fail("picture of " + std::to_string(w) + "x" + std::to_string(h) + " pixels, at most " +
                std::to_string(kMaxPictureSide) + " a side");
  SDL_Surface* s = IMG_LoadTyped_RW(SDL_RWFromConstMem(data->data(), static_cast<int>(data->size())), 1, "PNG");
  if (!s) return fail(SDL_GetError());
  return s;
}

SDL_Surface* rasteriseSvg(std::string_view svg, int width, int height, std::string* error) {
  // Read first: the rasteriser cannot be stopped once it runs, so its work is counted
  // (SvgLimits), and it keeps what it parsed of a document without a size when it
  // refuses one (16 bytes a picture, a leak in every leak-checking run on bad art).
  if (std::string why; !svg::SvgDocument::parse(std::string(svg), &why)) {
    if (error) *error = why;
    return nullptr;
  }
  SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
  SDL_Surface* s = rw ? IMG_LoadSizedSVG_RW(rw, width, height) : nullptr;
  if (rw) SDL_RWclose(rw);
  if (!s) {
    if (error) *error = SDL_GetError();
    return nullptr;
  }
  if (s->format->format == SDL_PIXELFORMAT_RGBA32) return s;
  SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(s);
  if (!c && error) *error = SDL_GetError();
  return c;
}

bool savePng(SDL_Surface* surface, const std::filesystem::path& file, std::string* error) {
  // The caller names the file, so the reason here does not: the system's, when the
  // file cannot be made at all (the library's repeats the path), else the library's
  // own, never an older one (the audio device's) left over when it gives none.
  if (FILE* f = std::fopen(file.c_str(), "wb")) {
    std::fclose(f);
  } else {
    if (error) *error = std::strerror(errno);
    return false;
  }
  SDL_ClearError();
  if (IMG_SavePNG(surface, file.string().c_str()) == 0) return true;
  if (error) *error = *SDL_GetError() ? SDL_GetError() : "the picture library gave no reason";
  return false;
}

}  // namespace playroom::render
