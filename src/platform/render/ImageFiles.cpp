#include "platform/render/ImageFiles.h"

#include <zlib.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/services/LazyLibrary.h"

#if !PLAYROOM_LAZY_SDL_EXTRAS
#include <SDL_image.h>
#endif

namespace playroom::render {

SDL_Surface* loadImage(const std::filesystem::path& file, std::string* error) {
#if PLAYROOM_LAZY_SDL_EXTRAS
  static LazyLibrary lib({"libSDL2_image-2.0.so.0", "libSDL2_image.so"});
  using LoadFn = SDL_Surface* (*)(const char*);
  static LoadFn load = nullptr;
  if (!load && !bind(lib, load, "IMG_Load")) {
    if (error) *error = "cannot load SDL_image: " + lib.error();
    return nullptr;
  }
#else
  auto load = &IMG_Load;
#endif
  SDL_Surface* s = load(file.string().c_str());
  if (!s && error) *error = SDL_GetError();
  return s;
}

namespace {
void put32(std::vector<unsigned char>& out, uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<unsigned char>(v >> shift));
}

void chunk(std::vector<unsigned char>& out, const char* type, const std::vector<unsigned char>& data) {
  put32(out, static_cast<uint32_t>(data.size()));
  size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  put32(out, static_cast<uint32_t>(crc32(0, out.data() + start, static_cast<uInt>(out.size() - start))));
}
}  // namespace

bool savePng(SDL_Surface* surface, const std::filesystem::path& file, std::string* error) {
  auto fail = [&](const std::string& why) {
    if (error) *error = why;
    return false;
  };
  std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> rgba(
      SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
  if (!rgba) return fail(SDL_GetError());
  int w = rgba->w, h = rgba->h;
  // Each row: filter byte 0 (none), then the pixels.
  std::vector<unsigned char> raw(static_cast<size_t>(h) * (1 + static_cast<size_t>(w) * 4));
  for (int y = 0; y < h; ++y) {
    unsigned char* row = raw.data() + static_cast<size_t>(y) * (1 + w * 4);
    row[0] = 0;
    std::memcpy(row + 1, static_cast<unsigned char*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch, w * 4);
  }
  uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
  std::vector<unsigned char> packed(packedSize);
  if (compress2(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()), 6) != Z_OK)
    return fail("cannot compress the image");
  packed.resize(packedSize);

  std::vector<unsigned char> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  std::vector<unsigned char> header;
  put32(header, static_cast<uint32_t>(w));
  put32(header, static_cast<uint32_t>(h));
  header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, no filter set, no interlace
  chunk(png, "IHDR", header);
  chunk(png, "IDAT", packed);
  chunk(png, "IEND", {});
  FILE* f = std::fopen(file.string().c_str(), "wb");
  if (!f) return fail("cannot open " + file.string());
  bool ok = std::fwrite(png.data(), 1, png.size(), f) == png.size();
  ok = std::fclose(f) == 0 && ok;
  return ok ? true : fail("cannot write " + file.string());
}

}  // namespace playroom::render
