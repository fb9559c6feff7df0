// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/render/PieceMaker.h"

#include <algorithm>
#include <atomic>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/ads/AdsView.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/base/WorkerPool.h"
#include "platform/parts/Backdrop.h"
#include "platform/parts/Camera.h"
#include "platform/parts/Sprite.h"
#include "platform/parts/TextLabel.h"
#include "platform/parts/UIImage.h"
#include "platform/render/Fnv1a.h"
#include "platform/render/SceneRenderer.h"

namespace playroom::render {

namespace {
bool drawsSomething(const GameObject& o) { return o.part<Sprite>() || o.part<UIImage>() || o.part<TextLabel>(); }

// What an object shows, as a number: objects that show the same picture or text go to
// the same share of a shared preparing, so that no two workers make the same piece.
uint64_t lookKey(const GameObject& o) {
  uint64_t key = kFnvStart;
  auto mix = [&](const std::string& text) { fnvMix(key, text.data(), text.size()); };
  if (const Sprite* s = o.part<Sprite>()) mix(s->picture.image);
  if (const UIImage* i = o.part<UIImage>()) mix(i->picture.image);
  if (const TextLabel* l = o.part<TextLabel>()) mix(l->text);
  return key;
}
}  // namespace

PieceMaker::Built PieceMaker::gather(const Scene& scene) {
  Built b;
  std::unordered_map<uint64_t, size_t> groupOf;
  // Scene order, as the lists of parts in play will hold them.
  scene.forEach([&](const GameObject& o) {
    if (!o.activeInScene()) return;
    if (const Camera* c = o.part<Camera>(); c && !b.camera) b.camera = c;
    if (const Backdrop* d = o.part<Backdrop>()) b.backdrops.push_back(d);
    if (!drawsSomething(o)) return;
    auto [at, added] = groupOf.emplace(lookKey(o), b.groups.size());
    if (added) b.groups.emplace_back();
    b.groups[at->second].push_back(&o);
  });
  return b;
}

void PieceMaker::prepareBuilt(SceneRenderer& maker, const Scene& scene, bool withBackdrop,
                              const std::function<bool()>& goOn) {
  maker.begin();
  Built built = gather(scene);
  if (withBackdrop)
    for (const Backdrop* b : built.backdrops) maker.drawBackdrop(*b);
  for (const auto& group : built.groups) {
    if (goOn && !goOn()) break;
    maker.drawObjects(group, built.camera);
  }
  maker.list_.clear();
}

int PieceMaker::defaultShares() {
#ifdef __EMSCRIPTEN__
  return 1;
#else
  return WorkerPool::shared().maxWorkers();
#endif
}

void PieceMaker::prepareShared(SceneRenderer& target, const Scene& scene, bool withBackdrop, int shares,
                               const AdsOverlay* ads) {
#ifdef __EMSCRIPTEN__
  shares = 1;
#endif
  shares = std::max(shares, 1);
  int w = target.prepareW_, h = target.prepareH_;
  if (target.sdl_) SDL_GetRendererOutputSize(target.sdl_, &w, &h);
  std::vector<std::unique_ptr<SceneRenderer>> helpers;
  for (int i = 0; i < shares; ++i) {
    helpers.push_back(std::make_unique<SceneRenderer>(nullptr, target.cache_.assets(), target.cache_.fonts()));
    helpers.back()->setPrepareSize(w, h);
    helpers.back()->cache_.skipWhatIsIn(&target.cache_);
  }
  // Each share takes the next group of objects as it finishes the last, rather than a
  // fixed share: a piece costs from a tenth of a millisecond (a short word) to more than
  // one (an emoji, a long title).
  Built built = gather(scene);
  const auto& groups = built.groups;
  // The ads' pieces (a banner the width of the frame) are the first job, when asked for.
  size_t firstGroup = ads ? 1 : 0, jobs = firstGroup + groups.size();
  std::atomic<size_t> next{0};
  auto share = [&](int i) {
    SceneRenderer& helper = *helpers[static_cast<size_t>(i)];
    helper.begin();
    // The backdrop paints in strips of its own, begun here.
    if (withBackdrop && i == 0)
      for (const Backdrop* b : built.backdrops) helper.drawBackdrop(*b);
    for (size_t job; (job = next.fetch_add(1)) < jobs;) {
      if (job < firstGroup) helper.drawAds(ads->adsView());
      else helper.drawObjects(groups[job - firstGroup], built.camera);
      helper.list_.clear();
    }
  };
  WorkerPool::shared().forEach(shares, shares - 1, share);
  for (auto& helper : helpers) target.adoptPrepared(*helper);
}

}  // namespace playroom::render
