// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Builds ahead the game a tap is likely to open, so that the tap finds it built and its
// backdrop, pictures and texts made. The menu only says which game's button the pointer
// is on (Engine::pointedScene); what to build, and when, is decided here:
//   - a game is built once the pointer moved, or a finger pressed, while on its button;
//     not for a mouse resting where the window opened (a guess that costs megabytes);
//   - on a worker of the pool, one build at a time, by an engine of the prefetcher's own
//     (the game's registry and data folders): the live engine is never touched off the
//     game's thread. The build is handed to the game's engine between frames; it is
//     taken by the load only while the file's content is as it was read;
//   - the pieces are made by a renderer that only prepares, at most kHoverBudget bytes of
//     them, and join the window's renderer only as that game's load begins; the backdrop
//     (the biggest piece) is painted then, on every core, beside the load;
//   - when the pointer leaves the button, work not begun is dropped, work begun is
//     cancelled (it stops after the piece in hand) and what was made is let go: a hover
//     holds nothing once it is over, lap after lap;
//   - as a load begins, an unfinished build for it is cancelled and the load builds the
//     scene itself (never waiting for the worker), and a picture both need is made once
//     (SvgRasterOnce.h): a tap is never slower for a build ahead left unfinished.
// The browser build has no threads, and no prefetcher.
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/base/Math.h"
#include "platform/base/WorkerPool.h"
#include "platform/render/SceneRenderer.h"
#include "platform/services/AdsClient.h"
#include "platform/services/AudioDevice.h"

namespace playroom {

class Backdrop;

class ScenePrefetcher {
 public:
  // What one hover may hold in pieces; with the scene built, a hover holds at most 8 MiB.
  static constexpr int64_t kHoverBudget = int64_t(4) << 20;

  ScenePrefetcher(const ScriptRegistry& registry, const EngineConfig& config);
  // Cancels the work under way; what was made ends here. Before the game's engine ends.
  // Never waits long: a job still in a call that cannot be cut short (a huge picture
  // rasterised) is left what it works on, and what it makes is never freed (the run
  // is ending; WorkerPool::shutDown then does not wait for it either).
  ~ScenePrefetcher();
  ScenePrefetcher(const ScenePrefetcher&) = delete;
  ScenePrefetcher& operator=(const ScenePrefetcher&) = delete;

  // After each frame, on the game's thread: where the pointer is decides what is built,
  // for an output of w x h pixels; a finished build goes to the game's engine. True when
  // memory was given back: a build finished (what it needed meanwhile is freed) or a
  // hover's work was let go (the pointer left its button).
  bool afterFrame(Engine& game, int w, int h);
  // As a load of that scene begins (Engine::onLoadBegins), on the game's thread: its
  // pieces join target, its backdrops not among them are painted meanwhile
  // (SceneRenderer::paintAhead), unfinished work for it is cancelled.
  void loadBegins(Engine& game, int scene, render::SceneRenderer& target);

  // Told (on the game's thread) as a build ahead begins, "build ahead: scene N", as it
  // is held for a tap, "build ahead: scene N ready", and as a hover's work is let go,
  // "build ahead: let go" (the window's trace).
  std::function<void(const std::string&)> trace;

  // For tests: waits at most timeout for the work under way; true when none is left.
  bool waitIdle(std::chrono::milliseconds timeout);
  // For tests: the scene whose build and pieces are held for a tap (-1: none), and the
  // bytes of its pieces.
  int heldScene() const { return held_ ? held_->scene : -1; }
  int64_t heldBytes() const { return held_ && held_->pieces ? held_->pieces->textures().madeBytes() : 0; }

 private:
  struct Made {
    int scene = -1;
    bool complete = false;  // not cancelled before its end
    Engine::BuiltAhead built;
    std::unique_ptr<render::SceneRenderer> pieces;
    std::vector<std::shared_ptr<const Backdrop>> looks;  // copies: painted at the load if need be
  };
  struct Asked {
    int scene, w, h;
  };
  // What the worker's job uses, shared with it so that it outlives the prefetcher.
  struct Worker {
    RecordingAdsClient ads;
    SilentAudio audio;
    Engine builder;  // one job at a time
    std::mutex mutex;
    std::optional<Made> finished;  // the job's result
    bool orphaned = false;         // the prefetcher is gone: the result is left unfreed
    Worker(const ScriptRegistry& registry, const EngineConfig& config) : builder(registry, config, ads, audio) {}
  };
  // The worker's job: builds the scene and makes its pieces.
  static void make(Worker& w, Asked a, const WorkerPool::Job& job);
  // On the game's thread: begins the work asked for once the worker is free, and takes
  // what it finished (kept while still wanted, else dropped here); true when it took one.
  bool step(Engine& game);
  // Lets go of the current hover: work cancelled, what was made dropped.
  void forget(Engine& game);

  std::shared_ptr<Worker> worker_;
  // The game's thread's:
  std::shared_ptr<WorkerPool::Job> job_;
  std::optional<Asked> next_;     // to begin once the worker is free
  std::optional<int> wanted_;     // the scene of the current hover
  std::optional<Made> held_;      // its build given to the game, its pieces waiting
  std::map<int, std::vector<std::shared_ptr<const Backdrop>>> looks_;
  std::optional<Vec2> lastPointer_;
  bool pointerUsed_ = false;      // moved or pressed since the window opened
};

}  // namespace playroom
