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
// Only the small pieces that cost the most time for their size (emoji, letters, texts,
// buttons) are made ahead: each big one (a backdrop, a panel) would cost the memory of
// many, and it is quickly made when the scene comes.
constexpr int64_t kMaxPiecePixels = 256 * 256;
}  // namespace

ScenePrefetcher::ScenePrefetcher(const ScriptRegistry& registry, const EngineConfig& config)
    : engine_(registry, config, ads_, audio_),
      maker_([this] {
        // What would be dropped when taken over is not made at all.
        auto m = std::make_unique<SceneRenderer>(nullptr, engine_.assets());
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
    if (std::any_of(asked_.begin(), asked_.end(), same) || (next_ && same(*next_))) return;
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
    looks_[r.scene->number()] = std::move(r.looks);
  }
  return static_cast<int>(taken.size());
}

const std::vector<std::shared_ptr<const Backdrop>>* ScenePrefetcher::looksOf(int scene) const {
  auto it = looks_.find(scene);
  return it == looks_.end() ? nullptr : &it->second;
}

void ScenePrefetcher::waitIdle() {
  std::unique_lock<std::mutex> lock(mutex_);
  wake_.wait(lock, [&] { return !busy_ && !next_; });
}

void ScenePrefetcher::run() {
  for (;;) {
    Request r{};
    {
      std::unique_lock<std::mutex> lock(mutex_);
      busy_ = false;
      wake_.notify_all();
      wake_.wait(lock, [&] { return stop_ || next_; });
      if (stop_) break;
      r = *std::exchange(next_, std::nullopt);
      asked_.push_back(r);
      busy_ = true;
    }
    Ready made;
    try {
      made.scene = engine_.buildScene(r.scene);
    } catch (const SceneError&) {
      // Bad data is the start-up check's to report, and the load's when it comes.
    }
    if (!made.scene) continue;
    // Its backdrops are left to the window, which paints them as the scene loads.
    made.scene->forEach([&](const GameObject& o) {
      if (const Backdrop* b = o.part<Backdrop>(); b && o.activeInScene())
        made.looks.emplace_back(static_cast<Backdrop*>(b->clone().release()));
    });
    maker_->setPrepareSize(r.w, r.h);
    maker_->prepareBuilt(*made.scene, false);
    made.pieces = std::make_unique<SceneRenderer>(nullptr, engine_.assets());
    made.pieces->adoptPrepared(*maker_, true, kMaxPiecePixels);
    std::lock_guard<std::mutex> lock(mutex_);
    ready_.push_back(std::move(made));
  }
  SDL_TLSCleanup();  // SDL keeps per-thread data (its error text) it frees only this way
}

}  // namespace playroom::render
