// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Base of every part attached to a scene object (sprites, sounds, buttons, scripts...).
#include <memory>
#include <typeinfo>

namespace playroom {

class FieldVisitor;
class GameObject;

class Component {
 public:
  virtual ~Component() = default;
  GameObject& gameObject() const { return *owner_; }

  // A fresh copy of this part for a copy of its object; references to other objects
  // are kept as they are (they point into the same scene).
  virtual std::unique_ptr<Component> clone() const = 0;

  // The name scene data and the dump give this part ("sprite", or a script's class).
  virtual const char* partName() const = 0;

  // Scripts (Behaviour) say so, so that the runtime tells them apart without a cast.
  virtual bool isScript() const { return false; }
  // A part that acts by itself when its object comes into play (a sound that says its
  // word when the word is shown) says so; the scene then calls cameIntoPlay, in turn
  // with the scripts' onEnable of the same change.
  virtual bool actsOnPlay() const { return false; }
  virtual void cameIntoPlay() {}
  // The part's type for the lists of parts in play (Behaviour for every script), and
  // its place among its object's parts; both set when it is attached.
  const std::type_info& kind() const { return *kind_; }
  size_t index() const { return index_; }
  // Settings and state by their names, for the loader, the dump and copies (which point
  // references into the copy through it).
  virtual void fields(FieldVisitor&) {}

 private:
  friend class GameObject;
  friend class PlayLists;
  GameObject* owner_ = nullptr;
  void* playList_ = nullptr;  // the scene's list of parts in play of its kind, once known
  const std::type_info* kind_ = &typeid(Component);
  size_t index_ = 0;
};

// Implements clone() for a part that is copyable as a plain value.
template <class Derived>
class ComponentBase : public Component {
 public:
  const char* partName() const override { return Derived::kPartName; }
  std::unique_ptr<Component> clone() const override {
    return std::make_unique<Derived>(static_cast<const Derived&>(*this));
  }
};

}  // namespace playroom
