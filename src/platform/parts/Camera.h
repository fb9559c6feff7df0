// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An orthographic camera: size is half the view height in world units. The view is the
// game's logical frame (ScreenSpace.h); the window letterboxes it.
#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/base/Math.h"
#include "platform/base/ScreenSpace.h"

namespace playroom {

class Camera : public ComponentBase<Camera> {
 public:
  static constexpr const char* kPartName = "camera";
  float orthographicSize = kDefaultOrthographicSize;
  Color background{0.55f, 0.8f, 0.98f, 1};
  // The sizes scene data may give: a view from a hundredth of a unit to the whole world.
  static constexpr Range kSizes{0.01f, 10000};

  void fields(FieldVisitor& v) override;

  // Screen points are in reference pixels of the logical frame (letterbox removed).
  Vec3 screenToWorld(Vec2 screen) const;
  Vec2 worldToScreen(Vec3 world) const;
};

}  // namespace playroom
