// SPDX-License-Identifier: GPL-3.0-or-later
#include "matching/FollowTarget.h"

#include <algorithm>
#include <cmath>

#include "matching/EnumField.h"
#include "platform/core/GameObject.h"
#include "platform/core/MissingReference.h"

namespace playroom {

void FollowTarget::fields(FieldVisitor& f) {
  f("target", target);
  f("tragetDistanceOffset", tragetDistanceOffset);
  f("reachedTarget", reachedTarget);
  f("isRunning", isRunning);
  f("stopFollowAfterReachTarget", stopFollowAfterReachTarget);
  f("speed", speed);
  f("followX", followX);
  f("followY", followY);
  f("followZ", followZ);
  f("xpos", xpos);
  f("ypos", ypos);
  f("zpos", zpos);
  f("smoothDampVelocity", smoothDampVelocity);
  enumField(f, "followMethod", followMethod);
}

void FollowTarget::update() {
  if (!isRunning) return;
  // With stopFollowAfterReachTarget off, reachedTarget is only a record and the following goes on.
  if (reachedTarget && stopFollowAfterReachTarget) return;
  // Without a target nothing moves: need() ends this frame's step here.
  Vec3 to = need(target, "target").position();
  Vec3 at = gameObject().position();
  // An axis that is not followed keeps its own value.
  xpos = followX ? GetValue(at.x, to.x) : at.x;
  ypos = followY ? GetValue(at.y, to.y) : at.y;
  zpos = followZ ? GetValue(at.z, to.z) : at.z;
  gameObject().setPosition({xpos, ypos, zpos});

  // All three axes count, followed or not.
  Vec3 now = gameObject().position();
  float dx = to.x - now.x, dy = to.y - now.y, dz = to.z - now.z;
  // An unfollowed axis can keep the target out of reach: 2 apart in z with an offset of 1 never
  // counts as reached.
  if (tragetDistanceOffset >= std::sqrt(dx * dx + dy * dy + dz * dz)) reachedTarget = true;
}

float FollowTarget::GetValue(float currentValue, float targetValue) {
  return Step(followMethod, currentValue, targetValue, speed, deltaTime(), smoothDeltaTime(), smoothDampVelocity);
}

// The meaning of s depends on the method: a rate for LERP and SMOOTH_STEP, units per second for
// MOVE_TOWARD, a smoothing time for SMOOTH_DAMP, where a larger value is slower.
float FollowTarget::Step(FollowMethod method, float c, float t, float s, float dt, float ds, float& velocity) {
  switch (method) {
    case FollowMethod::LERP: {
      // With s 5 and dt 0.1, k is 0.5 and 0 moves to 5 on the way to 10. The clamp keeps a long
      // frame from overshooting.
      float k = std::clamp(s * dt, 0.0f, 1.0f);
      return c + (t - c) * k;
    }
    case FollowMethod::SMOOTH_STEP: {
      float k = std::clamp(s * ds, 0.0f, 1.0f);
      // Eases the fraction: k 0.25 gives 0.15625, while 0, 0.5 and 1 stay as they are.
      float h = -2 * k * k * k + 3 * k * k;
      return t * h + c * (1 - h);
    }
    case FollowMethod::MOVE_TOWARD: {
      float m = s * ds;
      // Lands exactly on the target when it is within one step, so the value does not swing around
      // it.
      if (std::fabs(t - c) <= m) return t;
      return t - c >= 0 ? c + m : c - m;
    }
    case FollowMethod::SMOOTH_DAMP: {
      // Critically damped spring, stepped by the frame time, with no speed limit.
      float smoothTime = std::max(0.0001f, s);
      float w = 2 / smoothTime;
      float x = w * dt;
      // A cheap approximation of exp(-x), the decay over this frame.
      float e = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
      float d = c - t;
      float u = (velocity + w * d) * dt;
      float v = (velocity - w * u) * e;
      float r = t + (d + u) * e;
      // A step that would cross the target lands on it and stops.
      if ((t - c > 0) == (r > t)) {
        // For example, going from 0 to 10, a result of 10.2 becomes 10.
        r = t;
        v = 0;
      }
      velocity = v;
      return r;
    }
  }
  // Reached when scene data gives followMethod a number outside the enumeration; each followed
  // axis is then set to 0.
  return 0;
}

}  // namespace playroom
