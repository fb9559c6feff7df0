// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/GameObject.h"

#include "platform/core/Behaviour.h"
#include "platform/core/Scene.h"

#include <cmath>
#include <vector>

namespace playroom {

namespace {
// Answers questions about an object's place and state by walking up its parent chain; nothing is
// cached, so each answer reflects the ancestors as they are now. World coordinates come from
// adding parent offsets and z rotations. Activity and destruction change the flags first and
// notify the scene afterwards.
Vec3 rotate(Vec3 v, float deg) {
  if (deg == 0) return v;  // keeps whole-unit positions exact for unrotated parents
  double r = deg * 3.14159265358979323846 / 180.0;
  double c = std::cos(r), s = std::sin(r);
  return {static_cast<float>(v.x * c - v.y * s), static_cast<float>(v.x * s + v.y * c), v.z};
}
}  // namespace

GameObject::GameObject(Scene& scene, std::string name) : scene_(&scene), name_(std::move(name)) {}

bool GameObject::activeInScene() const {
  for (const GameObject* o = this; o; o = o->parent_)
    if (!o->active_ || o->destroyed_) return false;
  return true;
}

void GameObject::setActive(bool on) {
  if (active_ == on) return;
  active_ = on;
  scene_->refresh(*this);
}

void GameObject::destroy() {
  // Marks the whole subtree with an explicit stack instead of recursion, then refreshes once from
  // the top, when every descendant already carries the mark.
  std::vector<GameObject*> todo{this};
  while (!todo.empty()) {
    GameObject* o = todo.back();
    todo.pop_back();
    o->destroyed_ = true;
    todo.insert(todo.end(), o->children_.begin(), o->children_.end());
  }
  scene_->refresh(*this);
}

Vec3 GameObject::position() const {
  if (!parent_) return local_;
  Vec3 pp = parent_->position();
  // With the parent at (10, 0) turned 90 degrees, a local (2, 0) becomes (0, 2), so the world
  // position is (10, 2).
  Vec3 r = rotate(local_, parent_->rotation());
  return {pp.x + r.x, pp.y + r.y, pp.z + r.z};
}

float GameObject::rotation() const { return parent_ ? parent_->rotation() + rotation_ : rotation_; }

void GameObject::setPosition(Vec3 world) {
  if (!parent_) {
    local_ = world;
    return;
  }
  Vec3 pp = parent_->position();
  // Undoes position() in reverse order: subtract the parent's position, then turn back by its
  // world rotation.
  local_ = rotate({world.x - pp.x, world.y - pp.y, world.z - pp.z}, -parent_->rotation());
}

void GameObject::translateX(float dx) {
  Vec3 p = position();
  float deg = rotation();
  if (deg == 0) {
    p.x += dx;
  } else {
    Vec3 d = rotate({dx, 0, 0}, deg);
    p.x += d.x;
    p.y += d.y;
  }
  setPosition(p);
}

GameObject* GameObject::child(std::string_view name) const {
  for (GameObject* c : children_)
    if (c->name_ == name && !c->destroyed_) return c;
  return nullptr;
}

GameObject* GameObject::find(std::string_view path) const {
  const GameObject* cur = this;
  // An empty path returns this object itself, and so does the end of "A/" return A; a missing step
  // ends the loop with null.
  while (!path.empty() && cur) {
    size_t slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    cur = cur->child(head);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<GameObject*>(cur);
}

std::string GameObject::path() const {
  if (!parent_) return name_;
  return parent_->path() + "/" + name_;
}

void GameObject::attach(std::unique_ptr<Component> c) {
  c->owner_ = this;
  // Scripts share one kind, so part<T>() can't find a script by its concrete class; get<T>() can.
  c->kind_ = c->isScript() ? &typeid(Behaviour) : &typeid(*c);
  c->index_ = parts_.size();
  c->playList_ = nullptr;
  // Taken before the move, which leaves c empty.
  Component& part = *c;
  parts_.push_back(std::move(c));
  if (part.isScript()) scene_->registerBehaviour(static_cast<Behaviour&>(part));
  scene_->partAttached(part);
}

}  // namespace playroom
