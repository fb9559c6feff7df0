#pragma once
// Base of every part attached to a scene object (sprites, sounds, buttons, scripts...).
#include <memory>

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

  // Settings and state by their names, for the loader, the dump and copies (which point
  // references into the copy through it).
  virtual void fields(FieldVisitor&) {}

 private:
  friend class GameObject;
  GameObject* owner_ = nullptr;
};

// Implements clone() for a part that is copyable as a plain value.
template <class Derived>
class ComponentBase : public Component {
 public:
  std::unique_ptr<Component> clone() const override {
    return std::make_unique<Derived>(static_cast<const Derived&>(*this));
  }
};

}  // namespace playroom
