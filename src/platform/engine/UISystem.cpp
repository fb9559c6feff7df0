// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/engine/UISystem.h"

#include <cmath>

#include "platform/parts/Button.h"
#include "platform/parts/Canvas.h"
#include "platform/services/Input.h"
#include "platform/core/Scene.h"
#include "platform/parts/UIImage.h"

namespace playroom {

namespace {
bool inside(Vec2 p, Vec3 center, Vec2 size) {
  return std::fabs(p.x - center.x) <= size.x / 2 && std::fabs(p.y - center.y) <= size.y / 2;
}
}  // namespace

UISystem::Hit UISystem::hitTest(const Scene& scene, Vec2 p) const {
  // The element latest in scene order wins; on one object its button before its image.
  // Both lists come from the scene's lifecycle, in scene order.
  Hit hit;
  uint64_t top = 0;
  // Only screen space (objects under a canvas) takes the pointer.
  for (Button* b : scene.inPlay<Button>()) {
    GameObject& o = b->gameObject();
    if (!onCanvas(o)) continue;
    if (inside(p, o.position(), b->size) && (!hit.object || o.sceneOrder() >= top)) {
      hit = {&o, b};
      top = o.sceneOrder();
    }
  }
  for (UIImage* img : scene.inPlay<UIImage>()) {
    GameObject& o = img->gameObject();
    if (!img->raycastTarget || !onCanvas(o) || (hit.object && o.sceneOrder() <= top)) continue;
    if (inside(p, o.position(), img->picture.size)) {
      hit = {&o, nullptr};
      top = o.sceneOrder();
    }
  }
  return hit;
}

void UISystem::process(Scene& scene, const Input& input) {
  for (const PointerEvent& e : input.pointerEvents()) {
    if (e.kind == PointerEvent::Move) continue;
    Hit hit = hitTest(scene, screenToUI(e.pos));
    if (e.kind == PointerEvent::Down) {
      if (pressed_)
        if (auto* b = pressed_->part<Button>()) b->pressed = false;
      pressed_ = hit.button && hit.button->interactable ? hit.object : nullptr;
      if (pressed_) {
        hit.button->pressed = true;
        selected_ = pressed_;
      }
    } else {  // Up
      GameObject* was = pressed_;
      pressed_ = nullptr;
      if (!was) continue;
      auto* b = was->part<Button>();
      if (!b) continue;
      b->pressed = false;
      if (hit.object == was && was->inPlay()) b->click();
    }
  }
}

void UISystem::sceneChanged() { pressed_ = selected_ = nullptr; }

}  // namespace playroom
