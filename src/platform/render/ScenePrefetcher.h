// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Prepares the small pictures and texts of a scene that may come next, on a thread
// of its own, so that the switch to it finds them made. The thread builds the scene in
// an engine of its own (no script runs, nothing of the game changes) and draws it with
// a renderer that only prepares (SceneRenderer::prepareBuilt); the game's thread then
// takes the pieces into its renderer between frames (collect). What a scene shares with
// one prepared before (the keyboard of the word games) is made once.
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/render/SceneRenderer.h"
#include "platform/services/AdsClient.h"
#include "platform/services/AudioDevice.h"

namespace playroom {
class Backdrop;
}

namespace playroom::render {

class ScenePrefetcher {
 public:
  ScenePrefetcher(const ScriptRegistry& registry, const EngineConfig& config);
  // Stops after the scene being prepared; what is not collected is dropped.
  ~ScenePrefetcher();
  ScenePrefetcher(const ScenePrefetcher&) = delete;
  ScenePrefetcher& operator=(const ScenePrefetcher&) = delete;

  // Asks for the pieces of that scene for an output of w x h pixels. A scene asked for
  // before is not prepared again; a request not yet begun gives way to a newer one.
  void request(int scene, int w, int h);
  // On the game's thread, between frames: the pieces prepared since join target, and
  // the scenes built for them end here (their end touches the scripts' static state).
  // Returns the number of scenes whose pieces were taken.
  int collect(SceneRenderer& target);
  // Waits until every request so far is prepared (tests).
  void waitIdle();
  // The backdrops a collected scene shows (copies of its looks), or null: the window
  // paints them as the scene loads (SceneRenderer::paintAhead). Game's thread only.
  const std::vector<std::shared_ptr<const Backdrop>>* looksOf(int scene) const;

 private:
  struct Ready {
    std::unique_ptr<Scene> scene;
    std::unique_ptr<SceneRenderer> pieces;
    std::vector<std::shared_ptr<const Backdrop>> looks;
  };
  struct Request {
    int scene, w, h;
  };
  void run();

  RecordingAdsClient ads_;
  SilentAudio audio_;
  Engine engine_;
  // Only the thread uses the maker; it keeps the sizes of what it gave away.
  std::unique_ptr<SceneRenderer> maker_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::optional<Request> next_;
  std::vector<Request> asked_;  // every request taken, so that none is made twice
  std::vector<Ready> ready_;
  std::map<int, std::vector<std::shared_ptr<const Backdrop>>> looks_;  // the game's thread's
  bool busy_ = false, stop_ = false;
  std::thread thread_;
};

}  // namespace playroom::render
