// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The zoom-step and pan camera; it sits on the main camera. The zoom button steps the
// orthographic size from the scene camera's own (the full view, 5 in the shipped scene)
// to four fifths and three fifths of it (4, 3) and back to the full view with the camera
// recentred; it never reaches zero. While zoomed in, a drag pans the view with the
// finger, kept inside the borders. A touch that began on a UI element (with a UI object
// selected) never pans.
//
// A zoomed view stays on the picture: given the picture's rectangle in the world and
// the part of the screen it is seen in (left of a tool strip), the borders at each zoom
// are narrowed so that this part shows only the picture, never the background around
// it (the scene's own borders still hold).
//
// Hooks: start stores the start position and wires the zoom button; update pans and
// decides, when the first finger touches down, whether this touch began on the UI.
#include "platform/core/Behaviour.h"
#include "platform/base/Math.h"
#include "platform/base/ScreenSpace.h"

namespace playroom {

class Button;

class ZoomPan : public SingletonScript<ZoomPan> {
 public:
  PLAYROOM_SCRIPT(ZoomPan);
  static constexpr float kFullView = 5;   // the full view of a camera without a size

  Button* resetButton = nullptr;
  float xMax = 0, xMin = 0;
  float yMax = 0, yMin = 0;
  // The picture a zoomed view stays on (world units; none when both corners are equal),
  // and the part of the screen it is seen in (UI units; the whole frame by default).
  Vec2 pictureMin, pictureMax;
  Vec2 screenMin{-kUIWidth / 2, -kUIHeight / 2}, screenMax{kUIWidth / 2, kUIHeight / 2};

  void fields(FieldVisitor& f) override;
  void start() override;
  void update() override;

  void ResetCameraPosition();
  // Back to the full view at the start position (a picture opens so).
  void ShowFullView();
  float fullViewSize() const { return fullView_; }

  bool touchingUI() const { return isTouchingUI; }

 private:
  void pan();
  // The object put back inside the borders of the current zoom.
  void keepInBorders();
  // Whether the finger is over a UI element while the UI holds some object as selected.
  bool fingerOverSelectedUI(int fingerId) const;

  Vec3 startPosition;
  Vec3 touchStart;
  bool isTouchingUI = false;
  float fullView_ = kFullView;  // the camera's size at start
};

}  // namespace playroom
