// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/render/ScenePrefetcher.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include <SDL.h>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/parts/Backdrop.h"
#include "platform/scene/SceneError.h"

namespace playroom::render {

namespace {
// Every piece of the scene's first frame is made ahead, its backdrop too: a tap would
// wait for each (a big panel's shape or vector picture takes up to 10 ms, and its
// texture as long again). Only a piece bigger than the whole output is left to the
// scene's own frame (a picture zoomed in): it would cost the memory of a frame for a
// scene that may not come. The renderer keeps only a few backdrops, the oldest let go.
int64_t largestPiece(int w, int h) { return int64_t(w) * h; }
}  // namespace

ScenePrefetcher::ScenePrefetcher(Engine& game)
    : game_(game),
      maker_(std::make_unique<SceneRenderer>(nullptr, game_.assets())) {}

ScenePrefetcher::~ScenePrefetcher() {
  std::shared_ptr<WorkerPool::Job> worker;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stop_ = true;
    next_.reset();
    worker = worker_;
  }
  if (worker) {
    worker->cancel();
    // The job works on this object: its end is waited for. A build cannot be cut short;
    // a stop signal ends the process meanwhile (StopSignals.h).
    while (!worker->waitFor(std::chrono::milliseconds(100))) {
    }
  }
  ready_.clear();  // the scenes end on this thread
}

void ScenePrefetcher::request(int scene, int w, int h) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    Request asked{scene, w, h};
    if (next_ == asked || current_ == asked) return;
    bool kept = game_.builtAheadNumber() == scene ||
                std::any_of(ready_.begin(), ready_.end(), [&](const Ready& r) { return r.built.scene->number() == scene; });
    if (kept && std::find(asked_.begin(), asked_.end(), asked) != asked_.end()) return;
    next_ = asked;
    if (worker_ && !worker_->done()) return;  // the running job takes it next
    worker_ = WorkerPool::shared().submit([this](const WorkerPool::Job&) { run(); });
  }
}

int ScenePrefetcher::collect(SceneRenderer& target) {
  std::vector<Ready> taken;
  {
    std::unique_lock<std::mutex> lock(mutex_, std::try_to_lock);
    if (!lock.owns_lock() || ready_.empty()) return 0;  // never a wait in a frame
    taken.swap(ready_);
  }
  for (Ready& r : taken) {
    target.adoptPrepared(*r.pieces);
    int number = r.built.scene->number();
    looks_[number] = std::move(r.looks);
    // One that came too late for its load (or the hint moved on) is dropped.
    if (game_.expectedLoad() == number) game_.offerBuilt(std::move(r.built));
  }
  return static_cast<int>(taken.size());
}

const std::vector<std::shared_ptr<const Backdrop>>* ScenePrefetcher::looksOf(int scene) const {
  auto it = looks_.find(scene);
  return it == looks_.end() ? nullptr : &it->second;
}

void ScenePrefetcher::waitIdle() {
  std::unique_lock<std::mutex> lock(mutex_);
  wake_.wait(lock, [&] { return !current_ && !next_; });
}

void ScenePrefetcher::run() {
  for (;;) {
    Request r{};
    {
      std::unique_lock<std::mutex> lock(mutex_);
      current_.reset();
      wake_.notify_all();
      if (stop_ || !next_) {
        worker_.reset();  // a request from now on submits a new job
        return;
      }
      r = *std::exchange(next_, std::nullopt);
      current_ = r;
      if (std::find(asked_.begin(), asked_.end(), r) == asked_.end()) asked_.push_back(r);
    }
    Ready made;
    try {
      made.built = game_.buildAhead(r.scene);
    } catch (const SceneError&) {
      // Bad data is the start-up check's to report, and the load's when it comes.
    }
    if (!made.built.scene) continue;
    // Its backdrops, for the window to paint as the scene loads should the one painted
    // here have been let go by then.
    made.built.scene->forEach([&](const GameObject& o) {
      if (const Backdrop* b = o.part<Backdrop>(); b && o.activeInScene())
        made.looks.emplace_back(static_cast<Backdrop*>(b->clone().release()));
    });
    maker_->setPrepareSize(r.w, r.h);
    // What would be dropped when taken over is not made at all.
    maker_->textures().setPieceLimit(largestPiece(r.w, r.h));
    maker_->prepareBuilt(*made.built.scene, true);
    made.pieces = std::make_unique<SceneRenderer>(nullptr, game_.assets());
    made.pieces->adoptPrepared(*maker_, true, largestPiece(r.w, r.h));
    std::lock_guard<std::mutex> lock(mutex_);
    ready_.push_back(std::move(made));
  }
}

}  // namespace playroom::render
