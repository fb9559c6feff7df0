#include "platform/parts/Button.h"

#include "platform/core/ScriptCall.h"

namespace playroom {

void Button::click() {
  if (!interactable) return;
  size_t n = listeners_.size();
  for (size_t i = 0; i < n && i < listeners_.size(); ++i) {
    Listener l = listeners_[i];  // a copy: the listener may add listeners or load a scene
    callScript(*l.script, Hook::Click, l.call);
  }
}

}  // namespace playroom
