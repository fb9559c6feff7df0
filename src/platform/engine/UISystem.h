// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Screen-space UI: finds the element under the pointer and turns a press and a release
// over the same button into a click. Only buttons and images on a canvas take part. Elements later in scene order are on top; an image
// that is a raycast target blocks the buttons under it.
#include "platform/base/Math.h"
#include "platform/base/ScreenSpace.h"

namespace playroom {

class Button;
class GameObject;
class Input;
class Scene;

class UISystem {
 public:
  // UI units (ScreenSpace.h) to reference pixels and back.
  static Vec2 screenToUI(Vec2 screen) { return playroom::screenToUI(screen); }
  static Vec2 uiToScreen(Vec2 ui) { return playroom::uiToScreen(ui); }

  struct Hit {
    GameObject* object = nullptr;
    Button* button = nullptr;  // null when the top element is not a button
  };
  Hit hitTest(const Scene& scene, Vec2 uiPoint) const;
  bool pointerOverUI(const Scene& scene, Vec2 screen) const { return hitTest(scene, screenToUI(screen)).object; }

  // Delivers this frame's pointer events, in order, to the buttons.
  void process(Scene& scene, const Input& input);
  // The object the UI holds as selected: the button pressed last.
  GameObject* selected() const { return selected_; }
  void sceneChanged();

 private:
  GameObject* pressed_ = nullptr;
  GameObject* selected_ = nullptr;
};

}  // namespace playroom
