#pragma once
// The 2D physics world of one scene, on Box2D. The engine calls step() once per fixed
// step; it brings scene objects and bodies in line, steps the world and then reports
// contacts that began, to the scripts of both objects.
#include <memory>

#include "platform/Math.h"

namespace playroom {

class Collider2D;
class Scene;

class Physics2D {
 public:
  explicit Physics2D(Scene& scene);
  ~Physics2D();
  Physics2D(const Physics2D&) = delete;

  void step(float dt);
  // The collider that contains the world point, if any (enabled colliders in play).
  Collider2D* overlapPoint(Vec2 world);
  // Switch collisions between two numbered layers off (or on again).
  void ignoreLayerCollision(int a, int b, bool ignore = true);
  bool layersCollide(int a, int b) const;

  Vec2 gravity{0, -9.81f};

 private:
  struct World;
  Scene& scene_;
  std::unique_ptr<World> world_;
  unsigned ignored_[32] = {};
};

}  // namespace playroom
