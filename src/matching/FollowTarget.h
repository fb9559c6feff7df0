// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Moves its object towards the world position of `target` every frame while it runs,
// axis by axis, by one of four easing methods, and records the first time the object
// comes within `tragetDistanceOffset` of the target. The matching games switch it off
// while a piece is dragged and on again to glide an unmatched piece back to its place.
#include <cstdint>

#include "platform/core/Behaviour.h"

namespace playroom {

enum class FollowMethod : int32_t { LERP = 0, SMOOTH_DAMP = 1, SMOOTH_STEP = 2, MOVE_TOWARD = 3 };

class FollowTarget : public Script<FollowTarget> {
 public:
  PLAYROOM_SCRIPT(FollowTarget);

  GameObject* target = nullptr;
  float tragetDistanceOffset = 0.1f;  // arrival distance, world units
  bool reachedTarget = false;         // set at the first arrival, never cleared here
  bool isRunning = true;
  bool stopFollowAfterReachTarget = false;
  float speed = 10;  // rate factor; smoothing time in seconds for SMOOTH_DAMP
  bool followX = false, followY = false, followZ = false;
  FollowMethod followMethod = FollowMethod::LERP;

  void fields(FieldVisitor& f) override;
  void update() override;

  // The new coordinate on one axis by followMethod, at this frame's times.
  float GetValue(float currentValue, float targetValue);

  // One easing step with the times given: dt the frame time, smoothDt the smoothed one.
  // velocity is SMOOTH_DAMP's state, read and written. Any other method gives 0.
  static float Step(FollowMethod method, float current, float target, float speed, float dt, float smoothDt,
                    float& velocity);

 private:
  float xpos = 0, ypos = 0, zpos = 0;
  // One velocity for all three axes: with SMOOTH_DAMP on several axes, each axis of a
  // frame starts from what the previous axis left.
  float smoothDampVelocity = 0;
};

}  // namespace playroom
