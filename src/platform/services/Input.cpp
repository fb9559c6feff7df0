// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/services/Input.h"

#include <algorithm>

namespace playroom {

void Input::releaseEverything() {
  keys_.clear();
  pendingKeys_.clear();
  if (held_) pending_.push_back({PointerEvent::Up, pos_});
}

void Input::beginFrame() {
  pressed_ = released_ = false;
  events_.clear();
  size_t used = 0;
  for (; used < pending_.size(); ++used) {
    const PointerEvent& e = pending_[used];
    // A release after a press of this frame waits for the next frame.
    if (e.kind == PointerEvent::Up && pressed_) break;
    events_.push_back(e);
    pos_ = e.pos;
    if (e.kind == PointerEvent::Down) {
      pressed_ = true;
      held_ = true;
    } else if (e.kind == PointerEvent::Up && held_) {
      released_ = true;
      held_ = false;
    }
  }
  pending_.erase(pending_.begin(), pending_.begin() + static_cast<long>(used));
  // Keys: a release of a key pressed in this frame waits for the next frame, and so
  // does everything queued after it, to keep the order of presses.
  std::set<std::string> pressedNow;
  size_t keysUsed = 0;
  for (; keysUsed < pendingKeys_.size(); ++keysUsed) {
    const auto& [name, down] = pendingKeys_[keysUsed];
    if (down) {
      keys_.insert(name);
      pressedNow.insert(name);
    } else if (pressedNow.count(name)) {
      break;
    } else {
      keys_.erase(name);
    }
  }
  pendingKeys_.erase(pendingKeys_.begin(), pendingKeys_.begin() + static_cast<long>(keysUsed));

  text_.swap(pendingText_);
  pendingText_.clear();

  // Touches: ended ones leave, the others stand still unless an event moves them.
  std::erase_if(touches_, [](const Touch& t) { return t.phase == Touch::Ended; });
  for (Touch& t : touches_) t.phase = Touch::Stationary;
  for (const Touch& n : pendingTouches_) {
    auto it = std::find_if(touches_.begin(), touches_.end(), [&](const Touch& t) { return t.fingerId == n.fingerId; });
    if (it == touches_.end()) touches_.push_back(n);
    else *it = n;
  }
  pendingTouches_.clear();
}

}  // namespace playroom
