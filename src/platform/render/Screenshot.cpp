// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/render/Screenshot.h"

#include <SDL.h>

#include <functional>
#include <memory>

#include "platform/base/ScreenSpace.h"
#include "platform/engine/Engine.h"
#include "platform/render/ImageFiles.h"
#include "platform/render/SceneRenderer.h"

namespace playroom::render {

namespace {

bool fail(std::string* error, std::string what) {
  if (error) *error = std::move(what) + (*SDL_GetError() ? std::string(": ") + SDL_GetError() : "");
  return false;
}

// Draws into a w x h surface; saves it when png is not empty.
bool shoot(const std::filesystem::path& png, std::string* error, const Assets& assets,
           const std::function<void(SceneRenderer&)>& drawInto, int w = kFrameWidth,
           int h = kFrameHeight) {
  if (std::string missing = FontFiles::standard().missing(); !missing.empty()) {
    if (error) *error = missing;
    return false;
  }
  SDL_ClearError();  // a reason given below is this shot's own
  std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
      SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32), SDL_FreeSurface);
  if (!surface) return fail(error, "cannot make the frame surface");
  std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> sdl(SDL_CreateSoftwareRenderer(surface.get()),
                                                                     SDL_DestroyRenderer);
  if (!sdl) return fail(error, "cannot make the software renderer");
  {
    SceneRenderer renderer(sdl.get(), assets);  // its textures go before the renderer
    drawInto(renderer);
    SDL_RenderFlush(sdl.get());
  }
  if (png.empty()) return true;
  // A missing folder is the caller's mistake (a typing error in a path): nothing is
  // made on its behalf.
  std::error_code ec;
  if (png.has_parent_path() && !std::filesystem::is_directory(png.parent_path(), ec)) {
    if (error) *error = "no folder " + png.parent_path().string();
    return false;
  }
  return savePng(surface.get(), png, error);
}

}  // namespace

bool writeScreenshot(const Engine& engine, const std::filesystem::path& png, std::string* error) {
  return shoot(png, error, engine.assets(), [&](SceneRenderer& r) { r.draw(engine); });
}

bool renderOffscreen(const Engine& engine, int w, int h, std::string* error) {
  // The empty path makes shoot return true after drawing, before any file work.
  return shoot({}, error, engine.assets(), [&](SceneRenderer& r) { r.draw(engine); }, w, h);
}

bool writeSceneScreenshot(const Scene* scene, const Assets& assets, const AdsOverlay* ads,
                          const std::filesystem::path& png, std::string* error) {
  return shoot(png, error, assets, [&](SceneRenderer& r) { r.drawScene(scene, ads); });
}

}  // namespace playroom::render
