// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/parts/Button.h"

#include "platform/core/Fields.h"
#include "platform/core/ScriptCall.h"

namespace playroom {

// Runs a button's click listeners, scene bindings before those added in code, and does nothing
// while the button is not interactable. Each call goes through callScript with the script it
// belongs to.
void Button::click() {
  if (!interactable) return;
  // Copies: a listener may add listeners or load a scene.
  std::vector<ClickBinding> bound = onClick;
  for (const ClickBinding& b : bound)
    if (Behaviour* script = b.target()) callScript(*script, Hook::Click, [&b] { b.call(); });
  size_t n = listeners_.size();
  // The count is taken before the loop, so a listener added meanwhile waits for the next click;
  // the second test stops the loop if the list shrinks.
  for (size_t i = 0; i < n && i < listeners_.size(); ++i) {
    // Copied because an added listener may reallocate the vector during the call.
    Listener l = listeners_[i];
    callScript(*l.script, Hook::Click, l.call);
  }
}

std::unique_ptr<Component> Button::clone() const {
  auto copy = std::make_unique<Button>(*this);
  copy->listeners_.clear();
  copy->pressed = false;
  return copy;
}

void Button::fields(FieldVisitor& v) {
  v("size", size, limits::kSize);
  v("interactable", interactable);
  v.records("onClick", onClick);
  v.state("pressed", pressed);
  int fromCode = static_cast<int>(listeners_.size());
  v.state("codeListeners", fromCode);
}

}  // namespace playroom
