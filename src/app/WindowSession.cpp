// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/WindowSession.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <iostream>
#include <stdexcept>
#include <vector>

#include <SDL.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "app/KeptProfile.h"
#include "platform/core/Scene.h"
#include "platform/base/WorkerPool.h"
#include "platform/render/ComposedFrame.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/Screenshot.h"
#include "platform/script/ScriptedRun.h"
#include "platform/window/ComposeTable.h"
#include "platform/window/QuietDesktop.h"

namespace playroom {

namespace {
// Start-up's big pieces, freed, leave their pages with the process until the heap is
// trimmed: without it, what comes next would reuse them only in part, and the process
// would keep a few MiB more than it uses.
void releaseFreedMemory() {
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}
}  // namespace

bool tracingStartup() {
  static const bool on = std::getenv("PLAYROOM_STARTUP_TRACE") != nullptr;
  return on;
}

void traceStartup(const char* step) {
  static const auto t0 = std::chrono::steady_clock::now();
  if (tracingStartup())
    std::fprintf(stderr, "startup %7.2f ms  %s\n",
                 std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count(), step);
}

WindowSession::WindowSession(const AppOptions& options, const ScriptRegistry& registry, const EngineConfig& config)
    : options_(options),
      registry_(registry),
      config_(config),
      profile_(openProfile(options, std::cerr)),
      engine_(registry, config, options.script.empty() ? static_cast<AdsClient&>(houseAds_) : recording_, audio_) {
  engine_.events().enabled = !options.script.empty();
  engine_.setProfile(*profile_);
}

std::unique_ptr<WindowSession> WindowSession::open(const AppOptions& o, const ScriptRegistry& registry,
                                                   const EngineConfig& config, int* exitCode) {
  // Both set the environment: before the first worker starts.
  quietDesktopServices();
  skipLocaleComposeTable();
  WorkerPool& pool = WorkerPool::shared();
  // The fonts are checked first of all, on a worker: that opens the font library, and
  // FreeType, HarfBuzz and GLib behind it (one to three milliseconds), and every picture
  // and text of the first frame waits for it. Without its fonts the game shows no
  // letters at all: the one missing or damaged is named and the game stops (before any
  // fault of the scene). In the browser it runs when it is finished.
  std::string fontProblem;
  WorkerPool::Shares fonts = pool.start(1, 1, [&](int) { fontProblem = render::FontFiles::standard().problem(); });
  std::unique_ptr<WindowSession> s(new WindowSession(o, registry, config));
  Engine& engine = s->engine_;
  traceStartup("engine");
  // The scene and the pictures and texts of its first frame are made while the window
  // opens: on a worker on the desktop, where the two take about as long and the
  // window spends much of its time waiting for the display server; before it in the
  // browser, which has no threads for us.
  std::unique_ptr<render::SceneRenderer> prepared;
  // With SDL's software renderer the whole first frame is drawn ahead too, into a
  // surface, and shown the moment the window is open (a script drives its own frames).
  render::ComposedFrame composed;
#ifndef __EMSCRIPTEN__
  const bool composeFirst = o.script.empty() && !o.fullscreen &&
                            GameWindow::wantsSoftware(o.renderer, GameWindow::machineHasGpu());
#endif
  std::exception_ptr failed;
  auto prepare = [&] {
    try {
      std::exception_ptr loadFailed;
      try {
        engine.loadSceneNow(o.scene);
      } catch (...) {
        loadFailed = std::current_exception();
      }
      fonts.finish();
      if (!fontProblem.empty()) throw std::runtime_error(fontProblem);
      if (loadFailed) std::rethrow_exception(loadFailed);
      traceStartup("scene loaded");
      if (!o.fullscreen) {  // else the size is the screen's, known once the window is open
        prepared = std::make_unique<render::SceneRenderer>(nullptr, engine.assets());
        prepared->setPrepareSize(o.width, o.height);
#ifndef __EMSCRIPTEN__
        // The pictures and texts are shared out to workers: an emoji takes most of a
        // millisecond to draw, and the menu has sixteen. Drawing the frame ahead, the
        // scene's first frame is played first, as the loop would play it: the frame
        // then shows what its scripts do as they start, and the pieces made are those
        // it shows, the ads' among them.
        if (composeFirst) engine.frame(o.fixedDt ? *o.fixedDt : s->clock_.tick());
        prepared->prepareShared(*engine.scene(), true, render::SceneRenderer::defaultShares(),
                                composeFirst ? dynamic_cast<const AdsOverlay*>(&engine.adsClient()) : nullptr);
        if (composeFirst) composed.compose(*prepared, o.width, o.height, [&] { prepared->draw(engine); });
#endif
        if (!composed.composed()) prepared->draw(engine);
        traceStartup("first frame prepared");
      }
    } catch (...) {
      failed = std::current_exception();
    }
  };
  std::string error;
  // SDL reads its hints without a lock, and drawing ahead reads this one: set before the
  // preparing begins (the window sets it again, to the same value).
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
#ifdef __EMSCRIPTEN__
  prepare();
  bool opened = s->window_.open(WindowOptions{o.fullscreen, o.width, o.height, o.renderer}, engine.assets(), &error);
#else
  // Should no worker have begun it by the time the window is open, this thread prepares.
  WorkerPool::Shares preparing = pool.start(1, 1, [&](int) { prepare(); });
  bool opened = s->window_.open(WindowOptions{o.fullscreen, o.width, o.height, o.renderer}, engine.assets(), &error);
  // Open before the frame is drawn ahead (the usual case): it is drawn straight into the
  // window's surface.
  if (opened && composeFirst && s->window_.drawsIntoWindowSurface())
    composed.offerWindowSurface(SDL_GetWindowSurface(s->window_.sdlWindow()));
  preparing.finish();
#endif
  traceStartup("window open");
  if (failed) std::rethrow_exception(failed);
  if (!opened) {
    std::cerr << "playroom: cannot open a window: " << error << '\n';
    *exitCode = 1;
    return nullptr;
  }
#ifndef __EMSCRIPTEN__
  if (composed.show(s->window_.sdlWindow(), s->window_.drawsIntoWindowSurface())) {
    s->shownSerial_ = engine.scene()->serial();
    s->firstShown_ = true;
    traceStartup("scene shown");
    traceStartup("first frame shown");
  }
  composed.release();
#endif
  // The check of every scene starts once the window is open: beside the opening it
  // made that take half as long again (the two compete for the machine's memory and
  // caches). Play goes on meanwhile; each frame looks whether it is over (checkScenes).
#ifndef __EMSCRIPTEN__
  // Not in a page: there each game's files come when it is first opened, and building
  // every scene took seconds on a phone before the menu could move. The desktop build's
  // tests check the same data, and a load that meets bad data leaves the child where
  // they are.
  s->check_ = std::make_unique<BackgroundSceneCheck>(registry, config);
#endif
  s->window_.adoptPrepared(std::move(prepared));
  releaseFreedMemory();  // the frame drawn ahead and the surfaces behind the textures
  traceStartup("textures made");
  s->clock_.resume();
  return s;
}

void WindowSession::checkScenes(bool wait) {
  if (!check_) return;
  if (wait) check_->wait();
  else if (!check_->poll()) return;
  check_.reset();
  releaseFreedMemory();  // every scene it built
  traceStartup("scenes checked");
}

int WindowSession::runScript() {
  audio_.open();
  ScriptedRun run(
      engine_, options_.dt,
      [&] {
        checkScenes(false);
        if (!window_.pumpEvents(engine_)) engine_.quitUnlessLocked();
        engine_.frame(options_.dt);
        window_.present(engine_);
      },
      [&](const std::filesystem::path& p, std::string* err) { return render::writeScreenshot(engine_, p, err); });
  int code = run.runFile(options_.script, std::cout, std::cerr);
  if (code == 0) checkScenes(true);
  return code;
}

bool WindowSession::playFrame() {
  if (engine_.quitRequested()) return false;
  if (!window_.pumpEvents(engine_)) {
    // The window's close: with the child lock on, the grown-ups' gate comes instead.
    engine_.quitUnlessLocked();
    if (engine_.quitRequested()) return false;
  }
  checkScenes(false);
  double dt = options_.fixedDt ? *options_.fixedDt : clock_.tick();
  uint64_t before = engine_.scene() ? engine_.scene()->serial() : 0;
  engine_.frame(dt);
  if (const Scene* loaded = engine_.scene(); loaded && loaded->serial() != before && !engine_.quitRequested()) {
    // A scene loaded at the end of this frame shows as it was built: what its scripts
    // hide, place and fill as they start is not done yet. Its first frame runs at once,
    // so that the first frame shown is the complete scene.
    traceStartup("switch: scene loaded");
    engine_.frame(options_.fixedDt ? *options_.fixedDt : clock_.tick());
    traceStartup("switch: first frame played");
    // Its pictures and texts are made in shares on the workers, not one after another as it is drawn.
    if (window_.sceneRenderer() && engine_.scene())
      window_.sceneRenderer()->prepareShared(*engine_.scene(), false, render::SceneRenderer::defaultShares());
    traceStartup("switch: pieces made");
  }
  if (window_.present(engine_)) {
    stillFrames_ = 0;
    ++framesDrawn_;
  } else if (stillFrames_ < kStillAfter) {
    ++stillFrames_;
  }
  if (tracingStartup()) {
    // What the keyboard typed this frame, as the game got it (the keyboard's window test).
    if (!engine_.input().typedText().empty()) traceStartup(("typed " + engine_.input().typedText()).c_str());
    auto now = std::chrono::steady_clock::now();
    if (now >= nextFramesTrace_) {
      nextFramesTrace_ = now + std::chrono::seconds(1);
      traceStartup(("frames drawn " + std::to_string(framesDrawn_)).c_str());
    }
  }
  // A tap's wait, from outside: the first frame of each scene, the menu's included.
  bool switched = false;
  if (const Scene* shown = engine_.scene(); shown && shown->serial() != shownSerial_) {
    switched = shownSerial_ != 0;
    shownSerial_ = shown->serial();
    traceStartup("scene shown");
  }
  // After the frame is on screen, so that none of it counts in a tap's wait.
  prefetch();
  // The old scene's pieces and what was built ahead for the new one were freed, and
  // would stay with the process, lap after lap of games.
  if (switched) releaseFreedMemory();
  traceAds();
  if (first_) {
    if (!firstShown_) traceStartup("first frame shown");
    first_ = false;
    if (options_.firstFrameExit) {
      checkScenes(true);  // a broken install still fails a run that ends here
      return false;
    }
    audio_.open();  // after the first frame, so the menu shows without waiting for it
  }
  return !engine_.quitRequested();
}

void WindowSession::traceAds() {
  // The ads' pacing as seen from outside (the window test of it reads these lines).
  if (houseAds_.coversGame() != adShown_) {
    adShown_ = !adShown_;
    traceStartup(adShown_ ? "interstitial shown" : "interstitial closed");
  }
  for (; droppedSeen_ < houseAds_.droppedRequests().size(); ++droppedSeen_) traceStartup("interstitial dropped");
}

void WindowSession::prefetch() {
#ifndef __EMSCRIPTEN__  // the page has no threads for it
  // From the first frame on: the pointer may come onto a button at once.
  if (!prefetcher_) {
    prefetcher_ = std::make_unique<ScenePrefetcher>(registry_, config_);
    prefetcher_->trace = [](const std::string& what) { traceStartup(what.c_str()); };
    engine_.onLoadBegins = [this](int scene) {
      traceStartup("switch: load begins");
      if (window_.sceneRenderer()) prefetcher_->loadBegins(engine_, scene, *window_.sceneRenderer());
    };
  }
  if (!window_.sceneRenderer()) return;
  int w = 0, h = 0;
  if (SDL_GetRendererOutputSize(window_.sdlRenderer(), &w, &h) == 0 && w > 0 && h > 0 &&
      prefetcher_->afterFrame(engine_, w, h))
    releaseFreedMemory();  // what a build ahead used meanwhile, or made for a hover now over
#endif
}

bool WindowSession::waitWhileHidden() {
  if (!window_.waitWhileHidden(engine_)) return false;
  clock_.resume();
  return true;
}

}  // namespace playroom
