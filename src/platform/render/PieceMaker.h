// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Makes the pieces (pictures, texts, backdrop) a scene's first frame shows, without
// drawing: a SceneRenderer without an SDL renderer walks the scene as a frame would, and
// each picture and text it meets is made as a surface, to become a texture once the
// pieces join a renderer that draws (SceneRenderer::adoptPrepared). For a scene built but
// not yet in play (Engine::buildAhead) it goes by the scene's data: every object whose
// flags are on, through its first camera; what scripts change as they wake is made
// when it is drawn.
#include <cstdint>
#include <functional>
#include <vector>

namespace playroom {
class AdsOverlay;
class Backdrop;
class Camera;
class GameObject;
class Scene;
}  // namespace playroom

namespace playroom::render {

class SceneRenderer;

class PieceMaker {
 public:
  // Into maker (which keeps them): the pieces of scene, its backdrop too unless
  // withBackdrop is false (the biggest piece of all, when memory counts more). goOn is
  // asked before each picture or text: false stops (work cancelled).
  static void prepareBuilt(SceneRenderer& maker, const Scene& scene, bool withBackdrop,
                           const std::function<bool()>& goOn = nullptr);
  // The same shared out to renderers that only prepare, one per share, on the worker
  // pool (the calling thread takes shares too), each taking the objects left as it is
  // done with the last, those that show the same picture or text together (so that no
  // piece is made twice); their pieces then join target, and what target has is not
  // made again. Meanwhile target and the scene are only read. With ads, the pieces of
  // what they show now are made too. The browser, without threads, prepares on the
  // calling thread alone.
  static void prepareShared(SceneRenderer& target, const Scene& scene, bool withBackdrop, int shares,
                            const AdsOverlay* ads);
  // The shares for prepareShared: as many as the pool has workers (two to six).
  static int defaultShares();

 private:
  // What a scene built shows: its first camera, its backdrops, and the objects that
  // draw something, grouped by what they show (scene order).
  struct Built {
    const Camera* camera = nullptr;
    std::vector<const Backdrop*> backdrops;
    std::vector<std::vector<const GameObject*>> groups;
  };
  static Built gather(const Scene& scene);
};

}  // namespace playroom::render
