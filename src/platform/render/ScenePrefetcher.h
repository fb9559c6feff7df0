// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Prepares a scene that may come next, on a worker of the pool, so that the switch to it
// finds it built, and its backdrop, pictures and texts made. The worker builds the
// scene for the game's engine (Engine::buildAhead: no script runs, nothing of the game
// changes) and draws it with a renderer that only prepares (SceneRenderer::prepareBuilt);
// the game's thread then takes the pieces into its renderer between frames, and hands
// the scene to the engine for its load (collect). What a scene shares with one prepared
// before (the keyboard of the word games, a backdrop) is made once.
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/WorkerPool.h"
#include "platform/render/SceneRenderer.h"

namespace playroom {
class Backdrop;
}

namespace playroom::render {

class ScenePrefetcher {
 public:
  explicit ScenePrefetcher(Engine& game);
  // Stops after the scene being prepared; what is not collected is dropped. Before the
  // game's engine ends.
  ~ScenePrefetcher();
  ScenePrefetcher(const ScenePrefetcher&) = delete;
  ScenePrefetcher& operator=(const ScenePrefetcher&) = delete;

  // On the game's thread: asks for that scene, and its pieces for an output of w x h
  // pixels. Nothing is done again for a scene being prepared, or one prepared at that
  // size whose build the engine still keeps; a request not yet begun gives way to a
  // newer one.
  void request(int scene, int w, int h);
  // On the game's thread, between frames: the pieces prepared since join target, and a
  // scene built goes to the engine (Engine::offerBuilt) while it is still the one
  // expected; the others end here (their end touches the scripts' static state).
  // Returns the number of scenes whose pieces were taken.
  int collect(SceneRenderer& target);
  // Waits until every request so far is prepared (tests).
  void waitIdle();
  // The backdrops a collected scene shows (copies of its looks), or null: the window
  // paints them as the scene loads (SceneRenderer::paintAhead). Game's thread only.
  const std::vector<std::shared_ptr<const Backdrop>>* looksOf(int scene) const;

 private:
  struct Ready {
    Engine::BuiltAhead built;
    std::unique_ptr<SceneRenderer> pieces;
    std::vector<std::shared_ptr<const Backdrop>> looks;
  };
  struct Request {
    int scene, w, h;
    bool operator==(const Request&) const = default;
  };
  // The worker's loop: prepares the requests until none waits.
  void run();

  Engine& game_;
  // Only the worker uses the maker; it keeps the sizes of what it gave away.
  std::unique_ptr<SceneRenderer> maker_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::optional<Request> next_, current_;  // waiting, and being prepared
  std::vector<Request> asked_;  // every request taken, so that no piece is made twice
  std::vector<Ready> ready_;
  std::map<int, std::vector<std::shared_ptr<const Backdrop>>> looks_;  // the game's thread's
  bool stop_ = false;
  std::shared_ptr<WorkerPool::Job> worker_;  // the job running run(), if any
};

}  // namespace playroom::render
