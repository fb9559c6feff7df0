// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The root of screen-space UI. Its object and everything under it are placed in UI units
// of the fixed frame (ScreenSpace.h): drawn over the world, unmoved by the camera, and
// the pointer hits their buttons and images. Everything elsewhere is in the world, a
// label or an image on a world object too: it follows the camera and zooms with it.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace playroom {

class Canvas : public ComponentBase<Canvas> {
 public:
  static constexpr const char* kPartName = "canvas";
};

// Whether the object is on a canvas (its own or an ancestor's).
inline bool onCanvas(const GameObject& o) {
  for (const GameObject* a = &o; a; a = a->parent())
    if (a->get<Canvas>()) return true;
  return false;
}

}  // namespace playroom
