// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/parts/Camera.h"

#include "platform/core/Fields.h"

#include "platform/core/GameObject.h"

namespace playroom {

// Converts points between the logical frame and the world, with the camera object's position at
// the frame center. Both directions flip y, since screen y grows downward and world y upward.
Vec3 Camera::screenToWorld(Vec2 s) const {
  Vec3 c = gameObject().position();
  // The size is half the view height: at size 5, the frame's height spans 10 units.
  float unitsPerPixel = 2 * orthographicSize / kFrameHeight;
  return {c.x + (s.x - kFrameWidth / 2.0f) * unitsPerPixel,
          c.y - (s.y - kFrameHeight / 2.0f) * unitsPerPixel, 0};
}

Vec2 Camera::worldToScreen(Vec3 w) const {
  Vec3 c = gameObject().position();
  float pixelsPerUnit = pixelsPerWorldUnit(orthographicSize);
  return {kFrameWidth / 2.0f + (w.x - c.x) * pixelsPerUnit,
          kFrameHeight / 2.0f - (w.y - c.y) * pixelsPerUnit};
}

void Camera::fields(FieldVisitor& v) {
  v("orthographicSize", orthographicSize);
  v.check("orthographicSize", orthographicSize > 0, "must be above 0");
  // A size of 0.5 passes the check above but fails here, as kSizes starts at 1.
  if (!kSizes.holds(orthographicSize)) v.check("orthographicSize", false, kSizes.why(orthographicSize));
  v("background", background);
  if (v.wantsState()) {
    // Where the view is centered: the object's world position, which zoom-and-pan moves.
    Vec3 at = gameObject().position();
    v("position", at);
  }
}

}  // namespace playroom
