// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ScenePrefetcher.h"

#include <algorithm>
#include <string>
#include <utility>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/parts/Backdrop.h"
#include "platform/scene/SceneError.h"
#include "platform/services/Input.h"

namespace playroom {

ScenePrefetcher::ScenePrefetcher(const ScriptRegistry& registry, const EngineConfig& config)
    : worker_(std::make_shared<Worker>(registry, config)) {}

ScenePrefetcher::~ScenePrefetcher() {
  if (job_ && !job_->done()) {
    job_->cancel();
    // A piece takes milliseconds; one in a call that takes longer is not waited for.
    job_->waitFor(std::chrono::milliseconds(100));
  }
  std::optional<Made> done;
  {
    std::lock_guard<std::mutex> lock(worker_->mutex);
    worker_->orphaned = true;
    done = std::exchange(worker_->finished, std::nullopt);
  }
  done.reset();  // the scenes end on this thread
  held_.reset();
}

bool ScenePrefetcher::afterFrame(Engine& game, int w, int h) {
  for (const PointerEvent& e : game.input().pointerEvents()) {
    if (e.kind == PointerEvent::Down || (lastPointer_ && (e.pos.x != lastPointer_->x || e.pos.y != lastPointer_->y)))
      pointerUsed_ = true;
    lastPointer_ = e.pos;
  }
  std::optional<int> want = pointerUsed_ ? game.pointedScene() : std::nullopt;
  bool letGo = false;
  if (want != wanted_) {
    letGo = wanted_.has_value();
    forget(game);
    wanted_ = want;
    if (want) next_ = Asked{*want, w, h};
  }
  bool took = step(game);
  return letGo || took;
}

bool ScenePrefetcher::step(Engine& game) {
  std::optional<Made> done;
  {
    std::unique_lock<std::mutex> lock(worker_->mutex, std::try_to_lock);
    if (lock.owns_lock()) done = std::exchange(worker_->finished, std::nullopt);
  }
  bool took = done.has_value();
  if (done) {
    if (done->complete && done->built.scene && wanted_ == done->scene && !held_) {
      looks_[done->scene] = done->looks;
      game.offerBuilt(std::move(done->built));
      held_ = std::move(done);
      if (trace) trace("build ahead: scene " + std::to_string(held_->scene) + " ready");
    }
    done.reset();  // else it ends here, on the game's thread
  }
  if (next_ && (!job_ || job_->done())) {
    Asked a = *std::exchange(next_, std::nullopt);
    job_ = WorkerPool::shared().submit([w = worker_, a](const WorkerPool::Job& job) { make(*w, a, job); });
    if (trace) trace("build ahead: scene " + std::to_string(a.scene));
  }
  return took;
}

void ScenePrefetcher::forget(Engine& game) {
  if (trace && wanted_) trace("build ahead: let go");
  next_.reset();
  if (job_ && !job_->done()) job_->cancel();
  if (held_ && game.builtAheadNumber() == held_->scene) game.offerBuilt({});
  held_.reset();
  wanted_.reset();
}

void ScenePrefetcher::make(Worker& w, Asked a, const WorkerPool::Job& job) {
  Made m;
  m.scene = a.scene;
  try {
    m.built = w.builder.buildAhead(a.scene);
  } catch (const SceneError&) {
    // Bad data is the scene check's to report, and the load's when it comes.
  }
  if (m.built.scene && !job.cancelled()) {
    m.built.scene->forEach([&](const GameObject& o) {
      if (const Backdrop* b = o.part<Backdrop>(); b && o.activeInScene())
        m.looks.emplace_back(static_cast<Backdrop*>(b->clone().release()));
    });
    m.pieces = std::make_unique<render::SceneRenderer>(nullptr, w.builder.assets());
    m.pieces->setPrepareSize(a.w, a.h);
    // A piece bigger than the whole output (a picture zoomed in) is left to the scene's
    // own frame, and the whole stays within the budget, the scene built beside it.
    m.pieces->textures().setPieceLimit(int64_t(a.w) * a.h);
    m.pieces->textures().setMakeBudget(kHoverBudget);
    // Without the backdrop: 4 MiB at 1280x800, it would take the budget for itself, and
    // it is painted on every core as the load begins (loadBegins), beside the load.
    m.pieces->prepareBuilt(*m.built.scene, false, [&] { return !job.cancelled(); });
    m.pieces->textures().closeFonts();  // not held while the pointer rests on the button
  }
  m.complete = !job.cancelled();
  // Even a cancelled build goes back: its scene ends on the game's thread, never here
  // (its end touches the scripts' static state), so without a prefetcher it stays.
  std::lock_guard<std::mutex> lock(w.mutex);
  if (w.orphaned) new Made(std::move(m));
  else w.finished = std::move(m);
}

void ScenePrefetcher::loadBegins(Engine& game, int scene, render::SceneRenderer& target) {
  if (wanted_ == scene && job_ && !job_->done()) {
    // Not waited for: the load builds the scene itself.
    job_->cancel();
    next_.reset();
  }
  step(game);  // a build finished just now is still taken
  // The backdrop first: it paints on the workers while the pieces become textures here.
  if (auto it = looks_.find(scene); it != looks_.end())
    for (const auto& look : it->second) target.paintAhead(*look);  // those kept are not painted again
  if (held_ && held_->scene == scene && held_->pieces) target.adoptPrepared(*held_->pieces);
  held_.reset();
  wanted_.reset();
}

bool ScenePrefetcher::waitIdle(std::chrono::milliseconds timeout) { return !job_ || job_->waitFor(timeout); }

}  // namespace playroom
