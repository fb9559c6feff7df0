// SPDX-License-Identifier: GPL-3.0-or-later
#include "action/race/CameraController.h"

#include "platform/core/GameObject.h"
#include "platform/core/MissingReference.h"

namespace playroom {

void CameraController::fields(FieldVisitor& f) {
  f("xMax", xMax);
  f("xMin", xMin);
  f("target", target);
  f("offset", offset);
}

void CameraController::start() {
  Vec3 me = gameObject().position(), it = need(target, "target").position();
  offset = {me.x - it.x, me.y - it.y, me.z - it.z};
}

void CameraController::lateUpdate() {
  float x = need(target, "target").position().x + offset.x;
  // Below xMin gives xMin, above xMax gives xMax, tested in that order.
  if (x < xMin) x = xMin;
  else if (x > xMax) x = xMax;
  Vec3 p = gameObject().position();
  gameObject().setPosition({x, p.y, p.z});
}

}  // namespace playroom
