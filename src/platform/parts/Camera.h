#pragma once
// An orthographic camera: size is half the view height in world units. The view keeps
// the game's 16:10 frame; the window letterboxes it.
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace playroom {

class Camera : public ComponentBase<Camera> {
 public:
  static constexpr const char* kPartName = "camera";
  static constexpr float kAspect = 1.6f;
  static constexpr int kReferenceWidth = 1280;
  static constexpr int kReferenceHeight = 800;

  float orthographicSize = 5;
  Color background{0.55f, 0.8f, 0.98f, 1};

  void fields(FieldVisitor& v) override;

  // Screen points are in the 1280x800 reference frame (letterbox already removed).
  Vec3 screenToWorld(Vec2 screen) const;
  Vec2 worldToScreen(Vec3 world) const;
};

}  // namespace playroom
