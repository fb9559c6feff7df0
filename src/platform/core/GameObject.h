// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A node of the scene: name, tag, own active flag, a parent-relative position, ordered
// children and attached parts. Objects belong to their Scene and live until it unloads;
// "destroying" one only marks it, so a reference held by a script never dangles.
#include <cstdint>
#include <memory>
#include <typeinfo>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/base/Math.h"

namespace playroom {

class Scene;

class GameObject {
 public:
  GameObject(Scene& scene, std::string name);
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  const std::string& name() const { return name_; }
  void setName(std::string n) { name_ = std::move(n); }
  const std::string& tag() const { return tag_; }
  void setTag(std::string t) { tag_ = std::move(t); }
  int layer() const { return layer_; }
  void setLayer(int l) { layer_ = l; }

  // Own flag, and the flag of the object together with all its ancestors.
  bool activeSelf() const { return active_; }
  bool activeInScene() const;
  // Turning the flag tells the scene at once: objects that come into or go out of play
  // with it hear onEnable / onDisable, their parts join or leave the lists of parts in
  // play, and the routines of scripts leaving play end.
  void setActive(bool on);

  // Destroyed objects stay in memory until their scene unloads but are out of play.
  bool exists() const { return !destroyed_; }
  void destroy();

  // In play as the scene's lifecycle last settled it: active in the scene, and past its
  // build (while a scene or a copy is being built, its objects are not in play yet).
  // The runtime's per-frame paths read this instead of walking the ancestors.
  bool inPlay() const { return inPlay_; }
  // Counts up each time an object comes into play: orders objects by the time they
  // came into play (the tag search).
  uint64_t playOrder() const { return playOrder_; }
  // Depth-first place in the scene, as the scene last numbered it.
  uint64_t sceneOrder() const { return sceneOrder_; }
  // One past the last scene order below this object: its subtree holds the orders
  // [sceneOrder, subtreeEnd).
  uint64_t subtreeEnd() const { return subtreeEnd_; }

  // Position relative to the parent, and in the world.
  Vec3 localPosition() const { return local_; }
  void setLocalPosition(Vec3 p) { local_ = p; }
  float localRotation() const { return rotation_; }  // degrees about z
  void setLocalRotation(float deg) { rotation_ = deg; }
  Vec3 position() const;
  void setPosition(Vec3 world);
  float rotation() const;
  // Moves along the object's own x axis (its world rotation).
  void translateX(float dx);

  GameObject* parent() const { return parent_; }
  const std::vector<GameObject*>& children() const { return children_; }
  GameObject* child(std::string_view name) const;
  // Finds a descendant by a relative path "A/B/C".
  GameObject* find(std::string_view path) const;
  // Names from the root joined by "/".
  std::string path() const;

  Scene& scene() const { return *scene_; }

  template <class T, class... Args>
  T& add(Args&&... args) {
    auto p = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *p;
    attach(std::move(p));
    return ref;
  }
  void attach(std::unique_ptr<Component> c);

  // The first part of exactly type T (not a type derived from it), found without a
  // cast: for the runtime's per-frame paths.
  template <class T>
  T* part() const {
    for (auto& c : parts_)
      if (c->kind() == typeid(T)) return static_cast<T*>(c.get());
    return nullptr;
  }

  // The first part of type T, or the index-th one in attachment order.
  template <class T>
  T* get(size_t index = 0) const {
    for (auto& c : parts_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && index-- == 0) return t;
    return nullptr;
  }
  // Where p stands among this object's parts of type T (0 for the first).
  template <class T>
  size_t indexOf(const T* p) const {
    size_t i = 0;
    for (auto& c : parts_) {
      if (c.get() == p) return i;
      if (dynamic_cast<const T*>(c.get())) ++i;
    }
    return 0;
  }
  const std::vector<std::unique_ptr<Component>>& parts() const { return parts_; }

 private:
  friend class Scene;
  Scene* scene_;
  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool active_ = true;
  bool destroyed_ = false;
  bool inPlay_ = false;
  uint64_t playOrder_ = 0;
  uint64_t sceneOrder_ = 0;
  uint64_t subtreeEnd_ = 0;
  Vec3 local_;
  float rotation_ = 0;
  GameObject* parent_ = nullptr;
  std::vector<GameObject*> children_;
  std::vector<std::unique_ptr<Component>> parts_;
};

}  // namespace playroom
