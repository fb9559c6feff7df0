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
}

void ZoomPan::start() {
  startPosition = gameObject().position();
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
  GameObject& self = gameObject();
  Vec3 p = self.position();
  // Below the low border gives the low border, above the high one the high one (borders
  // given the wrong way round still give a defined place).
  auto clamped = [](float v, float low, float high) { return v < low ? low : v > high ? high : v; };
  if (p.x > xMax || p.x < xMin || p.y > yMax || p.y < yMin)
    self.setPosition({clamped(p.x, xMin, xMax), clamped(p.y, yMin, yMax), p.z});
}

bool ZoomPan::fingerOverSelectedUI(int fingerId) const {
  for (const Touch& t : input().touches())
    if (t.fingerId == fingerId) return engine().ui().pointerOverUI(scene(), t.pos) && engine().ui().selected();
  return false;
}

void ZoomPan::ResetCameraPosition() {
  Camera& camera = need(scene().mainCamera(), "main camera");
  camera.orthographicSize -= 1;
  if (camera.orthographicSize == kWrapSize) {
    gameObject().setPosition(startPosition);
    camera.orthographicSize = kFullView;
  }
}

}  // namespace playroom
