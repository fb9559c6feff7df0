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
// Of the pictures and texts, only the small pieces that cost the most time for their
// size (emoji, letters, texts, buttons) are made ahead: each big one (a panel, a big
// vector picture) would cost the memory of many, and the cache keeps what it takes. The
// backdrop is painted ahead too: the slowest piece of all, and the renderer keeps only
// a few backdrops, the oldest let go.
constexpr int64_t kMaxPiecePixels = 256 * 256;
}  // namespace

ScenePrefetcher::ScenePrefetcher(Engine& game)
    : game_(game),
      maker_([this] {
        // What would be dropped when taken over is not made at all.
        auto m = std::make_unique<SceneRenderer>(nullptr, game_.assets());
        m->textures().setPieceLimit(kMaxPiecePixels);
        return m;
      }()),
      thread_([this] { run(); }) {}

ScenePrefetcher::~ScenePrefetcher() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stop_ = true;
  }
  wake_.notify_all();
  thread_.join();
  ready_.clear();  // the scenes end on this thread
}

void ScenePrefetcher::request(int scene, int w, int h) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    auto same = [&](const Request& r) { return r.scene == scene && r.w == w && r.h == h; };
    if ((next_ && same(*next_)) || (current_ && same(*current_))) return;
    bool kept = game_.builtAheadNumber() == scene ||
                std::any_of(ready_.begin(), ready_.end(), [&](const Ready& r) { return r.built.scene->number() == scene; });
    if (kept && std::any_of(asked_.begin(), asked_.end(), same)) return;
    next_ = Request{scene, w, h};
  }
  wake_.notify_all();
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
      wake_.wait(lock, [&] { return stop_ || next_; });
      if (stop_) break;
      r = *std::exchange(next_, std::nullopt);
      current_ = r;
      if (std::find_if(asked_.begin(), asked_.end(), [&](const Request& a) {
            return a.scene == r.scene && a.w == r.w && a.h == r.h;
          }) == asked_.end())
        asked_.push_back(r);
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
    maker_->prepareBuilt(*made.built.scene, true);
    made.pieces = std::make_unique<SceneRenderer>(nullptr, game_.assets());
    made.pieces->adoptPrepared(*maker_, true, kMaxPiecePixels);
    std::lock_guard<std::mutex> lock(mutex_);
    ready_.push_back(std::move(made));
  }
  SDL_TLSCleanup();  // SDL keeps per-thread data (its error text) it frees only this way
}

}  // namespace playroom::render
