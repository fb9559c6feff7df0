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
  // The sizes scene data may give: a view two units high to the whole world. Closer,
  // every picture is drawn tens of thousands of pixels wide, and their textures (a
  // 4096-pixel square each) take most of a gigabyte; a zoom may still look closer.
  static constexpr Range kSizes{1, 10000};

  void fields(FieldVisitor& v) override;

  // Screen points are in reference pixels of the logical frame (letterbox removed).
  Vec3 screenToWorld(Vec2 screen) const;
  Vec2 worldToScreen(Vec3 world) const;
};

}  // namespace playroom
