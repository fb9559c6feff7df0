// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The desktop window: opens it with a renderer, turns SDL events into the engine's
// input and presents frames drawn by the SceneRenderer. Pointer positions reach the
// engine in the 1280x800 game frame with the letterbox removed.
#include <SDL.h>

#include <map>
#include <memory>
#include <string>

#include "platform/base/Math.h"
#include "platform/base/ScreenSpace.h"

namespace playroom {
class Assets;
class Engine;
namespace render {
class SceneRenderer;
}

struct WindowOptions {
  bool fullscreen = false;
  int width = kFrameWidth, height = kFrameHeight;
  std::string renderer = "auto";  // "auto", "software" or "gpu"
};

class GameWindow {
 public:
  GameWindow();
  ~GameWindow();
  GameWindow(const GameWindow&) = delete;
  GameWindow& operator=(const GameWindow&) = delete;

  // Starts SDL video and events if nobody did, opens the window and its renderer.
  bool open(const WindowOptions& options, const Assets& assets, std::string* error);
  // Takes a scene renderer prepared without a renderer (SceneRenderer::attachRenderer):
  // its pictures and texts become this window's textures. Null keeps the own one.
  void adoptPrepared(std::unique_ptr<render::SceneRenderer> prepared);
  bool isOpen() const { return window_ != nullptr; }

  // Hands the events since the last call to the engine's input. False when the window
  // was asked to close. (Taps on a covering ad reach it through the engine's frame.)
  bool pumpEvents(Engine& engine);
  // Draws the engine's active scene (and the ads overlay) and shows it. False when the
  // frame was the one already shown (nothing drawn).
  bool present(const Engine& engine);

  // Minimized or hidden: nothing to draw, and no frames should run.
  bool hidden() const;
  // Sleeps on the event queue until the window shows again (no frames, no busy loop).
  // False when the window was closed meanwhile.
  bool waitWhileHidden(Engine& engine);

  void toggleFullscreen();
  bool softwareRendering() const { return software_; }
  // SDL's software renderer, drawing straight into the window surface.
  bool drawsIntoWindowSurface() const { return partial_; }
  SDL_Window* sdlWindow() const { return window_; }
  SDL_Renderer* sdlRenderer() const { return sdl_; }
  render::SceneRenderer* sceneRenderer() const { return scene_.get(); }

  // "auto" picks the software renderer on machines without a GPU render node.
  static bool machineHasGpu();
  static bool wantsSoftware(const std::string& choice, bool hasGpu);
  // Why the video driver SDL started cannot show a window ("offscreen" or "dummy",
  // which SDL falls back to without a display), unless SDL_VIDEODRIVER asked for it.
  static std::string invisibleDriverProblem(const char* driver, const char* requestedDrivers);
  // A window point (SDL window coordinates) in the 1280x800 game frame.
  static Vec2 toReference(Vec2 windowPoint, int windowW, int windowH);

 private:
  Vec2 reference(float windowX, float windowY) const;
  void pointer(Engine& engine, int kind, Vec2 ref);

  SDL_Window* window_ = nullptr;
  SDL_Rect windowed_{0, 0, 0, 0};  // the window's place before full screen
  SDL_Renderer* sdl_ = nullptr;
  std::unique_ptr<render::SceneRenderer> scene_;
  bool startedSdl_ = false;
  bool software_ = false;
  bool partial_ = false;  // the renderer draws straight into the window surface
  bool mouseDown_ = false;
  SDL_FingerID primaryFinger_ = 0;
  bool hasPrimaryFinger_ = false;
  std::map<SDL_FingerID, int> fingers_;  // SDL's finger ids as small numbers for the game
  int nextFinger_ = 0;
};

}  // namespace playroom
