/*
 * Turns pointer presses and releases into button clicks. For each Down or Up, process asks hitTest
 * what lies under the pointer; Down keeps the object of an interactable button in pressed_, and Up
 * clicks it if the pointer is still over that same object. Both pressed_ and selected_ are plain
 * pointers into the scene, so sceneChanged has to run before they could outlive its objects.
 */
#include "platform/services/UISystem.h"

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

// Each match overwrites the one before, so the last in forEach order wins: a raycastTarget image
// visited after a button covers it, and the hit then has no button.
UISystem::Hit UISystem::hitTest(const Scene& scene, Vec2 p) const {
  Hit hit;
  CanvasWalk walk;
  scene.forEach([&](GameObject& o) {
    walk.enter(o);
    if (!o.activeInScene()) return;
    auto* b = o.get<Button>();
    auto* img = o.get<UIImage>();
    if ((!b && !img) || !walk.onCanvas()) return;  // only screen space takes the pointer
    Vec3 c = o.position();
    if (b && inside(p, c, b->size)) {
      hit = {&o, b};
      return;
    }
    if (img && img->raycastTarget && inside(p, c, img->picture.size)) hit = {&o, nullptr};
  });
  return hit;
}

void UISystem::process(Scene& scene, const Input& input) {
  for (const PointerEvent& e : input.pointerEvents()) {
    if (e.kind == PointerEvent::Move) continue;
    Hit hit = hitTest(scene, screenToUI(e.pos));
    if (e.kind == PointerEvent::Down) {
      if (pressed_)
        if (auto* b = pressed_->get<Button>()) b->pressed = false;
      pressed_ = hit.button && hit.button->interactable ? hit.object : nullptr;
      if (pressed_) {
        hit.button->pressed = true;
        selected_ = pressed_;
      }
    } else {  // Up
      GameObject* was = pressed_;
      pressed_ = nullptr;
      if (!was) continue;
      auto* b = was->get<Button>();
      if (!b) continue;
      b->pressed = false;
      if (hit.object == was && was->activeInScene()) b->click();
    }
  }
}

void UISystem::sceneChanged() { pressed_ = selected_ = nullptr; }

}  // namespace playroom
