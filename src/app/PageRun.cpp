// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/PageRun.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "app/WindowSession.h"
#include "platform/script/StateDump.h"

namespace playroom {

namespace {
// The page's one game; it lives as long as the page does.
WindowSession* session = nullptr;

void browserFrame(void*) {
  static bool first = true;
  if (!session->hidden() && !session->playFrame()) emscripten_cancel_main_loop();
  if (first) {
    first = false;
    // For the page and its tests: the first frame is on the canvas.
    EM_ASM(if (window.playroom) {
      window.playroom.firstFrameMs = performance.now();
      if (window.playroom.onFirstFrame) window.playroom.onFirstFrame();
    });
  }
}
}  // namespace

int runInPage(const AppOptions& o, const ScriptRegistry& registry, const EngineConfig& config) {
  int exitCode = 0;
  EngineConfig page = config;
  page.canQuit = false;  // escape on the menu would stop the page's loop for good
  // The window (and the first frame, drawn ahead) at the canvas's size in device pixels,
  // which is what the window becomes as it opens (GameWindow): the pictures and texts
  // of the first frame are then made once, at the size they are shown.
  AppOptions sized = o;
  double cssW = 0, cssH = 0;
  if (emscripten_get_element_css_size("#canvas", &cssW, &cssH) == EMSCRIPTEN_RESULT_SUCCESS && cssW >= 1 && cssH >= 1) {
    double density = std::max(emscripten_get_device_pixel_ratio(), 1.0);
    sized.width = static_cast<int>(std::lround(cssW * density));
    sized.height = static_cast<int>(std::lround(cssH * density));
  }
  std::unique_ptr<WindowSession> s = WindowSession::open(sized, registry, page, &exitCode);
  if (!s) return exitCode;
  session = s.release();
  // A game's pictures and sounds download when it is first opened (the page's script).
  session->engine().sceneFiles = [](int scene) {
    int files = EM_ASM_INT(return window.playroom && window.playroom.sceneFiles ? window.playroom.sceneFiles($0) : 1;, scene);
    return files > 0 ? Engine::SceneFiles::Ready : files == 0 ? Engine::SceneFiles::Coming : Engine::SceneFiles::Unavailable;
  };
  // 0 frames per second: the browser's own pace (requestAnimationFrame). The call does
  // not return: main's frame ends here and the browser takes over.
  emscripten_set_main_loop_arg(browserFrame, nullptr, 0, 1);
  return 0;
}

}  // namespace playroom

// The state of the running game as one line of JSON, the same as a script's `dump`:
// how the page's tests see what a tap or a key did.
extern "C" EMSCRIPTEN_KEEPALIVE const char* playroom_dump() {
  static std::string line;
  line = playroom::session ? playroom::dumpState(playroom::session->engine()).dump() : std::string("null");
  return line.c_str();
}

#endif
