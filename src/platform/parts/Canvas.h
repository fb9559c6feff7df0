#pragma once
// The root of screen-space UI. Its object and everything under it are placed in UI units
// of the fixed frame (ScreenSpace.h): drawn over the world, unmoved by the camera, and
// the pointer hits their buttons and images. Everything elsewhere is in the world, a
// label or an image on a world object too: it follows the camera and zooms with it.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

#include <vector>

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

// The same during a depth-first walk of the scene in child order (Scene::forEach), for
// the walks of every frame: each object is asked for its canvas part at most once a
// walk, and only when it or an object below it is asked about.
class CanvasWalk {
 public:
  // Call for every object the walk visits, in order, before asking about it.
  void enter(const GameObject& o) {
    while (!path_.empty() && path_.back().object != o.parent()) path_.pop_back();
    path_.push_back({&o, State::Unknown});
  }
  // Whether the object entered last is on a canvas.
  bool onCanvas() {
    size_t i = path_.size();
    while (i > 0 && path_[i - 1].state == State::Unknown) --i;
    bool on = i > 0 && path_[i - 1].state == State::On;
    for (; i < path_.size(); ++i) {
      on = on || path_[i].object->get<Canvas>();
      path_[i].state = on ? State::On : State::Off;
    }
    return on;
  }

 private:
  enum class State { Unknown, On, Off };
  struct Step {
    const GameObject* object;
    State state;
  };
  std::vector<Step> path_;  // the entered object and its ancestors, root first
};

}  // namespace playroom
