// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The 2D physics world of one scene, on Box2D. The engine calls step() once per fixed
// step; it brings scene objects and bodies in line, steps the world and then reports
// contacts that began, to the scripts of both objects.
//
// Objects in play are mirrored lazily: a body, collider or wheel joint joins the world
// on the first step (or query) that sees it and leaves when its object is destroyed or
// goes out of play, or the collider is disabled. What is in play comes from the
// scene's lists of parts in play, not from a walk of the scene; a scene without bodies
// does no work in its physics steps (its colliders are brought in by the point ray
// cast). An object moved by code carries its
// body along (a teleport); after a step, moving bodies move their objects. Trigger
// colliders take part in queries but report no contacts.
#include <memory>

#include "platform/base/Math.h"

namespace playroom {

class Collider2D;
class GameObject;
class Scene;

class Physics2D {
 public:
  explicit Physics2D(Scene& scene);
  ~Physics2D();
  Physics2D(const Physics2D&) = delete;

  void step(float dt);
  // The collider that contains the world point, if any (enabled colliders in play).
  Collider2D* overlapPoint(Vec2 world);
  // What a hit on the collider stands for: the object of the body it joins, or its own
  // object when it joins none.
  static GameObject& hitObject(Collider2D& collider);
  // Switch collisions between two numbered layers off (or on again).
  void ignoreLayerCollision(int a, int b, bool ignore = true);
  bool layersCollide(int a, int b) const;
  // Brings the world in line with the scene without stepping (step and overlapPoint do
  // this themselves).
  void sync();

  Vec2 gravity{0, -9.81f};

 private:
  struct World;
  bool idle() const;          // nothing in play and nothing in the world
  bool nothingMoves() const;  // no body in play or in the world
  Scene& scene_;
  std::unique_ptr<World> world_;
  unsigned ignored_[32] = {};
};

}  // namespace playroom
