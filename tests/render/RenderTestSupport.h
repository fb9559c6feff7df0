// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <unistd.h>
// A headless engine and scene for render tests, and pixel reading of written PNGs.
#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/services/AdsClient.h"
#include "platform/services/AudioDevice.h"
#include "platform/engine/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/ScriptRegistry.h"
#include "platform/parts/Sprite.h"

namespace playroom::testing {

// The registry, ads and audio are declared ahead of engine and scene, which are built from them,
// so they are constructed first and destroyed last.
struct TestWorld {
  ScriptRegistry registry;
  RecordingAdsClient ads;
  SilentAudio audio;
  std::filesystem::path dir;
  std::unique_ptr<Engine> engine;
  std::unique_ptr<Scene> scene;

  explicit TestWorld(const std::string& name) {
    // The process id keeps test runs of several checkouts at once apart.
    dir = std::filesystem::temp_directory_path() / ("playroom-render-" + name + "-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    engine = std::make_unique<Engine>(registry, EngineConfig{dir, dir, 1}, ads, audio);
    scene = std::make_unique<Scene>(*engine, 0, "test");
  }
  ~TestWorld() {
    // The scene was built on *engine, so it goes first. The folder is removed after both, and the
    // error_code overload keeps a failed removal from throwing out of the destructor.
    scene.reset();
    engine.reset();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
};

// An image read back as RGBA bytes.
class Pixels {
 public:
  explicit Pixels(const std::filesystem::path& png) {
    // A file that cannot be loaded leaves surface_ null. Check ok() before width(), height() or
    // at(), which dereference it unchecked.
    if (SDL_Surface* s = IMG_Load(png.string().c_str())) {
      surface_ = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
      SDL_FreeSurface(s);
    }
  }
  // Takes ownership: the surface passed in is freed once converted, so the caller must not free or
  // use it again. Null gives an object whose ok() is false.
  explicit Pixels(SDL_Surface* owned) : surface_(owned ? SDL_ConvertSurfaceFormat(owned, SDL_PIXELFORMAT_RGBA32, 0) : nullptr) {
    if (owned) SDL_FreeSurface(owned);
  }
  ~Pixels() {
    if (surface_) SDL_FreeSurface(surface_);
  }
  Pixels(const Pixels&) = delete;

  bool ok() const { return surface_ != nullptr; }
  int width() const { return surface_->w; }
  int height() const { return surface_->h; }
  SDL_Color at(int x, int y) const {
    // Rows are pitch bytes apart, which may exceed width * 4. RGBA32 puts the bytes in memory as
    // r, g, b, a on either endianness. Coordinates are not range-checked.
    const auto* p = static_cast<const uint8_t*>(surface_->pixels) + static_cast<size_t>(y) * surface_->pitch + x * 4;
    return {p[0], p[1], p[2], p[3]};
  }

 private:
  SDL_Surface* surface_ = nullptr;
};

inline int brightness(SDL_Color c) { return (c.r + c.g + c.b) / 3; }

// A world object with a sprite.
inline GameObject& sprite(Scene& s, const char* name, std::string image, Vec3 at, Vec2 size, Color color,
                          int order = 0) {
  GameObject& o = s.create(name);
  o.setLocalPosition(at);
  auto& sp = o.add<Sprite>();
  sp.picture.image = std::move(image);
  sp.picture.size = size;
  sp.color = color;
  sp.order = order;
  return o;
}

}  // namespace playroom::testing
