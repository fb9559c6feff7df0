// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Input of one frame. A driver (the window's event pump or a script) queues what
// happened between frames; the engine turns the queue into this frame's state at the
// start of the frame. Pointer positions are in the 1280x800 game frame, letterbox
// removed. A press and a release within one frame count as a press: the release is
// kept for the next frame, so no tap is lost. Keys work the same way: a key pressed
// and released between two frames is held for the next frame.
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/base/Math.h"
#include "platform/base/ScreenSpace.h"

namespace playroom {

struct PointerEvent {
  enum Kind { Down, Move, Up } kind;
  Vec2 pos;
};

struct Touch {
  enum Phase { Began, Moved, Stationary, Ended };
  int fingerId = 0;
  Phase phase = Began;
  Vec2 pos;
};

class Input {
 public:
  // Driver side.
  void queuePointer(PointerEvent e) { pending_.push_back(e); }
  void queueText(std::string_view utf8) { pendingText_ += utf8; }
  void setKeyHeld(const std::string& name, bool held) { pendingKeys_.push_back({name, held}); }
  void queueTouch(Touch t) { pendingTouches_.push_back(t); }
  void releaseEverything();  // focus lost: nothing stays held

  // Engine side.
  void beginFrame();

  // Script side.
  bool pointerPressed() const { return pressed_; }
  bool pointerReleased() const { return released_; }
  bool pointerHeld() const { return held_; }
  Vec2 pointerPosition() const { return pos_; }
  const std::string& typedText() const { return text_; }
  bool keyHeld(std::string_view name) const { return keys_.count(std::string(name)) > 0; }
  const std::vector<Touch>& touches() const { return touches_; }
  const std::vector<PointerEvent>& pointerEvents() const { return events_; }

 private:
  std::vector<PointerEvent> pending_, events_;
  std::string pendingText_, text_;
  std::vector<Touch> pendingTouches_, touches_;
  std::vector<std::pair<std::string, bool>> pendingKeys_;  // name, down
  std::set<std::string> keys_;
  bool pressed_ = false, released_ = false, held_ = false;
  Vec2 pos_{kFrameWidth / 2.0f, kFrameHeight / 2.0f};
};

}  // namespace playroom
