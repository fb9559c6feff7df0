// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A screen-space button: a rectangle around its object that reports clicks (press and
// release over the same button) to its listeners: first the bindings of scene data
// (onClick), then the listeners added in code, each in the order they were added.
#include <functional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/base/Math.h"
#include "platform/parts/ClickBinding.h"

namespace playroom {

class Behaviour;

class Button : public ComponentBase<Button> {
 public:
  static constexpr const char* kPartName = "button";
  Vec2 size{1, 1};  // UI units
  bool interactable = true;
  std::vector<ClickBinding> onClick;

  // A listener is a call into the script that adds it, made through the script guard:
  // a script switched off after a fault hears no more clicks. A copy of the button does
  // not inherit these: they belong to that script, and the copy's own scripts add theirs.
  void addListener(Behaviour& script, std::function<void()> f) { listeners_.push_back({&script, std::move(f)}); }
  size_t listenerCount() const { return onClick.size() + listeners_.size(); }
  // Runs every listener; a listener added during the click runs from the next click.
  void click();

  // True while the pointer holds this button down (for the pressed look).
  bool pressed = false;

  std::unique_ptr<Component> clone() const override;
  void fields(FieldVisitor& v) override;

 private:
  struct Listener {
    Behaviour* script;
    std::function<void()> call;
  };
  std::vector<Listener> listeners_;
};

}  // namespace playroom
