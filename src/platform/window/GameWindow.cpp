// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/window/GameWindow.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#ifdef __EMSCRIPTEN__
#include <emscripten/html5.h>
#endif

#include "platform/base/PlainText.h"
#include "platform/base/StopSignals.h"

#include "platform/engine/Engine.h"
#include "platform/services/Input.h"
#include "platform/render/Letterbox.h"
#include "platform/render/SceneRenderer.h"

namespace playroom {

GameWindow::GameWindow() = default;

GameWindow::~GameWindow() {
  scene_.reset();  // textures belong to the renderer
  if (sdl_) SDL_DestroyRenderer(sdl_);
  if (window_) {
    SDL_StopTextInput();
    SDL_DestroyWindow(window_);
  }
  if (startedSdl_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

bool GameWindow::machineHasGpu() {
  std::error_code ec;
  for (const auto& e : std::filesystem::directory_iterator("/dev/dri", ec))
    if (e.path().filename().string().rfind("renderD", 0) == 0) return true;
  return false;
}

bool GameWindow::wantsSoftware(const std::string& choice, bool hasGpu) {
  if (choice == "software") return true;
  if (choice == "gpu") return false;
  return !hasGpu;
}

Vec2 GameWindow::toReference(Vec2 p, int w, int h) { return render::Letterbox::fit(w, h).toReference(p); }

std::string GameWindow::invisibleDriverProblem(const char* driver, const char* requested) {
  std::string d = driver ? driver : "";
  if (d != "offscreen" && d != "dummy") return {};
  if (requested && asciiLower(requested).find(d) != std::string::npos) return {};
  return "no display to show the window on (DISPLAY or WAYLAND_DISPLAY is not set, or the display cannot be "
         "reached); playroom --headless --script FILE runs without one";
}

bool GameWindow::open(const WindowOptions& options, const Assets& assets, std::string* error) {
  auto fail = [&](const char* what) {
    if (error) *error = std::string(what) + ": " + SDL_GetError();
    return false;
  };
  if (SDL_WasInit(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != (SDL_INIT_VIDEO | SDL_INIT_EVENTS)) {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // stop signals are the runtime's (StopSignals.h)
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return fail("cannot start SDL video");
    startedSdl_ = true;
  }
  // Without a display SDL falls back to a driver that shows nothing, and the game would
  // run on unseen. Only a caller that asks for such a driver by name gets it (tests).
  if (std::string why = invisibleDriverProblem(SDL_GetCurrentVideoDriver(), std::getenv("SDL_VIDEODRIVER")); !why.empty()) {
    if (error) *error = why;
    return false;
  }
  software_ = wantsSoftware(options.renderer, machineHasGpu());
  if (software_) {
    // Before the window exists: otherwise SDL brings up a software OpenGL stack for
    // the window surface, which costs tens of milliseconds and of megabytes.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  }
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  // The tap that brings the window into focus is a tap too: a child taps once and expects
  // it to act. SDL otherwise drops a click read within 10 ms of the focus, as both are
  // when they wait together while the game is busy (or the window manager focuses on press).
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");

  Uint32 flags = SDL_WINDOW_RESIZABLE | (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  int x = SDL_WINDOWPOS_CENTERED, y = SDL_WINDOWPOS_CENTERED;
  int w = std::max(options.width, 160), h = std::max(options.height, 100);
  // Full screen opens at the screen's own bounds: with no window manager to honour the
  // full-screen request, the window would stay at the asked size while SDL reports
  // (and the frame is laid out for) the whole screen.
  SDL_Rect screen;
  if (options.fullscreen && SDL_GetDisplayBounds(0, &screen) == 0 && screen.w > 0 && screen.h > 0)
    x = screen.x, y = screen.y, w = screen.w, h = screen.h;
  window_ = SDL_CreateWindow("Playroom", x, y, w, h, flags);
  if (!window_) return fail("cannot open the window");
  SDL_SetWindowMinimumSize(window_, 320, 200);
  fitPageCanvas();

  if (!software_) sdl_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!sdl_) {
    software_ = true;
    sdl_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!sdl_) return fail("cannot make a renderer");
  // SDL's software renderer of a window draws into the window surface itself, which
  // keeps its pixels between frames: a frame then redraws and shows only what changed.
  // A GPU renderer's back buffer is undefined after a present: it draws every frame whole.
  SDL_RendererInfo info;
  partial_ = SDL_GetRendererInfo(sdl_, &info) == 0 && info.name && std::string(info.name) == "software";
  scene_ = std::make_unique<render::SceneRenderer>(sdl_, assets);
  scene_->setPartialRedraw(partial_);
  SDL_StartTextInput();
  return true;
}

void GameWindow::adoptPrepared(std::unique_ptr<render::SceneRenderer> prepared) {
  if (!prepared || !sdl_) return;
  prepared->attachRenderer(sdl_);
  scene_ = std::move(prepared);
  scene_->setPartialRedraw(partial_);
}

void GameWindow::fitPageCanvas() {
#ifdef __EMSCRIPTEN__
  // SDL's software renderer draws a frame of the window's size into the canvas, pixel
  // for pixel: a window of the canvas's CSS size is blurry at a pixel density of 2 or 3.
  // So the window is the canvas's CSS size in device pixels (the page sets that CSS
  // size); SDL then gives pointer positions in the same pixels. After every resize,
  // where SDL makes the window the CSS size again.
  double cssW = 0, cssH = 0;
  if (emscripten_get_element_css_size("#canvas", &cssW, &cssH) != EMSCRIPTEN_RESULT_SUCCESS || cssW < 1 || cssH < 1) return;
  double density = std::max(emscripten_get_device_pixel_ratio(), 1.0);
  int w = static_cast<int>(std::lround(cssW * density)), h = static_cast<int>(std::lround(cssH * density));
  int now = 0, nowH = 0;
  SDL_GetWindowSize(window_, &now, &nowH);
  if (now != w || nowH != h) SDL_SetWindowSize(window_, w, h);
#endif
}

bool GameWindow::hidden() const {
  return window_ && (SDL_GetWindowFlags(window_) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN));
}

bool GameWindow::waitWhileHidden(Engine& engine) {
  engine.input().releaseEverything();  // a press held when the window went away ends
  while (hidden() && !stopSignal()) {
    SDL_WaitEventTimeout(nullptr, 500);  // wakes on the next event, without taking it
    if (!pumpEvents(engine)) return false;
  }
  return true;
}

void GameWindow::toggleFullscreen() {
  if (!window_) return;
  bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
  if (full) {
    SDL_SetWindowFullscreen(window_, 0);
    if (windowed_.w > 0) {  // put back by hand: no window manager may be there to do it
      SDL_SetWindowSize(window_, windowed_.w, windowed_.h);
      SDL_SetWindowPosition(window_, windowed_.x, windowed_.y);
    }
    return;
  }
  SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
  SDL_GetWindowSize(window_, &windowed_.w, &windowed_.h);
  // Covers the screen by itself first, as at opening in full screen (see open).
  SDL_Rect screen;
  if (SDL_GetDisplayBounds(std::max(SDL_GetWindowDisplayIndex(window_), 0), &screen) == 0 && screen.w > 0) {
    SDL_SetWindowPosition(window_, screen.x, screen.y);
    SDL_SetWindowSize(window_, screen.w, screen.h);
  }
  SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
}

Vec2 GameWindow::reference(float x, float y) const {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  return toReference({x, y}, w, h);
}

void GameWindow::pointer(Engine& engine, int kind, Vec2 ref) {
  engine.input().queuePointer({static_cast<PointerEvent::Kind>(kind), ref});
}

bool GameWindow::pumpEvents(Engine& engine) {
  Input& in = engine.input();
  bool running = true;
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        running = false;
        break;
      case SDL_WINDOWEVENT:
        switch (e.window.event) {
          case SDL_WINDOWEVENT_EXPOSED:
          case SDL_WINDOWEVENT_SIZE_CHANGED:
          case SDL_WINDOWEVENT_SHOWN:
          case SDL_WINDOWEVENT_RESTORED:
          case SDL_WINDOWEVENT_MAXIMIZED:
            if (scene_) scene_->invalidate();  // the window's content is gone: draw in full
            break;
          default:
            break;
        }
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) fitPageCanvas();
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
          in.releaseEverything();
          mouseDown_ = hasPrimaryFinger_ = false;
          fingers_.clear();
        }
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        // Touches arrive as finger events too; SDL's mouse copies of them would double.
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
        mouseDown_ = e.type == SDL_MOUSEBUTTONDOWN;
        pointer(engine, mouseDown_ ? PointerEvent::Down : PointerEvent::Up, reference(float(e.button.x), float(e.button.y)));
        break;
      case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID) break;
        pointer(engine, PointerEvent::Move, reference(float(e.motion.x), float(e.motion.y)));
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: {
        int w = 0, h = 0;
        SDL_GetWindowSize(window_, &w, &h);
        Vec2 ref = toReference({e.tfinger.x * w, e.tfinger.y * h}, w, h);
        SDL_FingerID id = e.tfinger.fingerId;
        Touch t;
        t.pos = ref;
        if (e.type == SDL_FINGERDOWN) {
          t.phase = Touch::Began;
          auto [it, added] = fingers_.emplace(id, nextFinger_);
          if (added) ++nextFinger_;
          t.fingerId = it->second;
          if (!hasPrimaryFinger_ && !mouseDown_) {
            hasPrimaryFinger_ = true;
            primaryFinger_ = id;
            pointer(engine, PointerEvent::Down, ref);
          }
        } else {
          auto it = fingers_.find(id);
          if (it == fingers_.end()) break;  // began before focus was lost
          t.fingerId = it->second;
          t.phase = e.type == SDL_FINGERUP ? Touch::Ended : Touch::Moved;
          if (hasPrimaryFinger_ && id == primaryFinger_) {
            pointer(engine, e.type == SDL_FINGERUP ? PointerEvent::Up : PointerEvent::Move, ref);
            if (e.type == SDL_FINGERUP) hasPrimaryFinger_ = false;
          }
          if (e.type == SDL_FINGERUP) fingers_.erase(it);
        }
        if (fingers_.empty()) nextFinger_ = 0;
        in.queueTouch(t);
        break;
      }
      case SDL_TEXTINPUT:
        in.queueText(e.text.text);
        break;
      case SDL_KEYDOWN:
      case SDL_KEYUP: {
        if (e.key.keysym.sym == SDLK_F11) {
          if (e.type == SDL_KEYDOWN && !e.key.repeat) toggleFullscreen();
          break;
        }
        if (e.key.repeat) break;
        // ASCII only: under a Turkish locale tolower would not turn "I" into "i".
        std::string name = asciiLower(SDL_GetKeyName(e.key.keysym.sym));
        if (name.empty()) break;
        in.setKeyHeld(name, e.type == SDL_KEYDOWN);
        break;
      }
      default:
        break;
    }
  }
  return running;
}

bool GameWindow::present(const Engine& engine) {
  if (!sdl_) return false;
  // An unchanged frame is not drawn again, and the window keeps showing it.
  if (!scene_->draw(engine)) return false;
  const std::vector<SDL_Rect>& damage = scene_->damage();
  if (damage.empty()) {
    SDL_RenderPresent(sdl_);
    return true;
  }
  // Only the redrawn rectangles go to the display; the drawing queued so far goes into
  // the window surface first.
  SDL_RenderFlush(sdl_);
  SDL_UpdateWindowSurfaceRects(window_, damage.data(), static_cast<int>(damage.size()));
  return true;
}

}  // namespace playroom
