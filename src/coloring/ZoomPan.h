// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The zoom-step and pan camera; it sits on the main camera. The zoom button steps the
// orthographic size 5 (full view), 4, 3 and back to 5 with the camera recentred. While
// zoomed in, a drag pans the view with the finger, kept inside the borders. A touch that
// began on a UI element (with a UI object selected) never pans.
//
// Hooks: start stores the start position and wires the zoom button; update pans and
// decides, when the first finger touches down, whether this touch began on the UI.
#include "platform/core/Behaviour.h"
#include "platform/base/Math.h"

namespace playroom {

class Button;

class ZoomPan : public SingletonScript<ZoomPan> {
 public:
  PLAYROOM_SCRIPT(ZoomPan);
  static constexpr float kFullView = 5;   // orthographic size of the full view
  static constexpr float kWrapSize = 2;   // a step down to this size returns to the full view

  Button* resetButton = nullptr;
  float xMax = 0, xMin = 0;
  float yMax = 0, yMin = 0;

  void fields(FieldVisitor& f) override;
  void start() override;
  void update() override;

  void ResetCameraPosition();

  bool touchingUI() const { return isTouchingUI; }

 private:
  void pan();
  // Whether the finger is over a UI element while the UI holds some object as selected.
  bool fingerOverSelectedUI(int fingerId) const;

  Vec3 startPosition;
  Vec3 touchStart;
  bool isTouchingUI = false;
};

}  // namespace playroom
