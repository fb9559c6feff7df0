// SPDX-License-Identifier: GPL-3.0-or-later
#include "coloring/ZoomPan.h"

#include "platform/engine/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/MissingReference.h"
#include "platform/core/Scene.h"
#include "platform/parts/Button.h"
#include "platform/parts/Camera.h"
#include "platform/services/Input.h"
#include "platform/engine/UISystem.h"

namespace playroom {

void ZoomPan::fields(FieldVisitor& f) {
  f("startPosition", startPosition);
  f("touchStart", touchStart);
  f("resetButton", resetButton);
  f("xMax", xMax);
  f("xMin", xMin);
  f("yMax", yMax);
  f("yMin", yMin);
  f("isTouchingUI", isTouchingUI);
  f("pictureMin", pictureMin);
  f("pictureMax", pictureMax);
  f("screenMin", screenMin);
  f("screenMax", screenMax);
}

void ZoomPan::start() {
  startPosition = gameObject().position();
  // The zoom steps from the scene's own camera size; a size that is no size (zero,
  // negative, not a number) gives the usual full view instead.
  if (Camera* camera = scene().mainCamera(); camera && Camera::kSizes.holds(camera->orthographicSize))
    fullView_ = camera->orthographicSize;
  need(resetButton, "resetButton").addListener(*this, [this] { ResetCameraPosition(); });
}

void ZoomPan::update() {
  const Input& in = input();
  // Without a press or a hold the pan has nothing to do, so the UI is not asked.
  bool pointerDown = in.pointerPressed() || in.pointerHeld();
  if (pointerDown && !engine().ui().pointerOverUI(scene(), in.pointerPosition())) pan();
  // Decided once per touch of the first finger, when it begins; the mouse never changes it.
  const auto& touches = in.touches();
  if (!touches.empty() && touches.front().phase == Touch::Began) isTouchingUI = fingerOverSelectedUI(touches.front().fingerId);
}

void ZoomPan::pan() {
  const Input& in = input();
  Camera& camera = need(scene().mainCamera(), "main camera");
  Vec3 now = camera.screenToWorld(in.pointerPosition());
  if (in.pointerPressed()) {
    touchStart = now;
    return;
  }
  if (camera.orthographicSize == kFullView || isTouchingUI) return;
  // The pointer world point follows the camera, so moving the camera by the difference
  // keeps the point first touched under the finger.
  GameObject& view = camera.gameObject();
  Vec3 c = view.position();
  view.setPosition({c.x + touchStart.x - now.x, c.y + touchStart.y - now.y, c.z + touchStart.z - now.z});
  keepInBorders();
}

void ZoomPan::keepInBorders() {
  Camera& camera = need(scene().mainCamera(), "main camera");
  // Below the low border gives the low border, above the high one the high one (borders
  // given the wrong way round still give a defined place).
  auto clamped = [](float v, float low, float high) { return v < low ? low : v > high ? high : v; };
  float lowX = xMin, highX = xMax, lowY = yMin, highY = yMax;
  if (pictureMin != pictureMax) {
    // World units per UI unit at this zoom; the screen part [screenMin, screenMax] then
    // shows the world from the camera's place plus these offsets.
    float k = camera.orthographicSize / (kUIHeight / 2);
    auto narrowed = [&](float& low, float& high, float picLow, float picHigh, float scrLow, float scrHigh) {
      float a = picLow - scrLow * k, b = picHigh - scrHigh * k;
      if (a > b) a = b = (a + b) / 2;  // the picture narrower than the view: centred
      // Inside the scene's borders where they overlap; the picture's own otherwise.
      float l = low < high ? low : high, h = low < high ? high : low;
      low = a > l ? a : l;
      high = b < h ? b : h;
      if (low > high) low = a, high = b;
    };
    narrowed(lowX, highX, pictureMin.x, pictureMax.x, screenMin.x, screenMax.x);
    narrowed(lowY, highY, pictureMin.y, pictureMax.y, screenMin.y, screenMax.y);
  }
  GameObject& self = gameObject();
  Vec3 p = self.position();
  if (p.x > highX || p.x < lowX || p.y > highY || p.y < lowY)
    self.setPosition({clamped(p.x, lowX, highX), clamped(p.y, lowY, highY), p.z});
}

bool ZoomPan::fingerOverSelectedUI(int fingerId) const {
  for (const Touch& t : input().touches())
    if (t.fingerId == fingerId) return engine().ui().pointerOverUI(scene(), t.pos) && engine().ui().selected();
  return false;
}

void ZoomPan::ResetCameraPosition() {
  Camera& camera = need(scene().mainCamera(), "main camera");
  // Full view, four fifths, three fifths (5, 4, 3), then the full view again; any other
  // size (set from outside) goes back to the full view too. Fifths of 5 are exact.
  float size = camera.orthographicSize;
  float closer = fullView_ * 4 / 5, closest = fullView_ * 3 / 5;
  // A camera already at the closest size a camera may have cannot look closer.
  if (!Camera::kSizes.holds(closest)) {
    ShowFullView();
    return;
  }
  if (size == fullView_) {
    camera.orthographicSize = closer;
  } else if (size == closer) {
    camera.orthographicSize = closest;
  } else {
    ShowFullView();
    return;
  }
  // A step in keeps the camera where it is, unless that would show beyond the picture.
  keepInBorders();
}

void ZoomPan::ShowFullView() {
  gameObject().setPosition(startPosition);
  need(scene().mainCamera(), "main camera").orthographicSize = fullView_;
}

}  // namespace playroom
