// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A camera that follows its target along x, keeping the distance it had at start,
// within [xMin, xMax]; y and z stay. Runs in lateUpdate, after the cars have moved.
#include "platform/core/Behaviour.h"

namespace playroom {

class CameraController : public SingletonScript<CameraController> {
 public:
  PLAYROOM_SCRIPT(CameraController);

  float xMax = 0, xMin = 0;
  GameObject* target = nullptr;
  Vec3 offset;  // camera minus target, both at start; only x is used

  void fields(FieldVisitor& f) override;
  void start() override;
  void lateUpdate() override;
};

}  // namespace playroom
