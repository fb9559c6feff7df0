#pragma once
// One loaded scene: it owns its objects, its scripts' routines and its physics world.
// Objects are only added during play (pool copies) and are freed together when the
// scene unloads; routines end before the objects they run under.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/RoutineScheduler.h"

namespace playroom {

class Behaviour;
class Camera;
class Engine;
class Physics2D;

class Scene {
 public:
  Scene(Engine& engine, int number, std::string file);
  ~Scene();
  Scene(const Scene&) = delete;

  Engine& engine() const { return *engine_; }
  int number() const { return number_; }
  const std::string& file() const { return file_; }

  GameObject& create(std::string name, GameObject* parent = nullptr);
  // A copy of the template and its children, with copies of their parts, at the top of
  // the scene. References between objects inside the template point into the copy.
  GameObject& instantiate(const GameObject& source);

  const std::vector<GameObject*>& roots() const { return roots_; }
  // Absolute path from a root: "Canvas/Keyboard/A".
  GameObject* find(std::string_view path) const;
  // Every object that exists, depth-first in child order (inactive ones included).
  template <class F>
  void forEach(F&& f) const {
    for (GameObject* r : roots_) visit(r, f);
  }
  std::vector<GameObject*> findActiveWithTag(std::string_view tag) const;
  Camera* mainCamera() const;

  // Scripts in creation order (scene-data order, then copies).
  const std::vector<Behaviour*>& behaviours() const { return behaviours_; }
  template <class T>
  std::vector<T*> activeScriptsOf() const {
    std::vector<T*> out;
    for (Behaviour* b : behaviours_)
      if (auto* t = dynamic_cast<T*>(b); t && b->gameObject().activeInScene()) out.push_back(t);
    return out;
  }

  RoutineScheduler& routines() { return routines_; }
  Physics2D& physics() { return *physics_; }

  // Called by GameObject::attach. A script attached outside a build (tests, tools)
  // claims its `instance` at once.
  void registerBehaviour(Behaviour& b);

  // The loader builds a scene inside beginBuild()/endBuild(): scripts claim their
  // `instance`, then every script's awake runs, once every object and field is in place.
  void beginBuild() { ++building_; }
  void endBuild() { wake(0); }

 private:
  template <class F>
  static void visit(GameObject* o, F& f) {
    if (!o->exists()) return;
    f(*o);
    for (size_t i = 0; i < o->children().size(); ++i) visit(o->children()[i], f);
  }
  // Claims `instance` for the scripts from index first on, then runs their awake.
  void wake(size_t first);
  GameObject& copyTree(const GameObject& src, GameObject* parent, std::vector<std::pair<const GameObject*, GameObject*>>& map);

  Engine* engine_;
  int number_;
  std::string file_;
  RoutineScheduler routines_;
  std::vector<std::unique_ptr<GameObject>> owned_;
  std::vector<GameObject*> roots_;
  std::vector<Behaviour*> behaviours_;
  std::unique_ptr<Physics2D> physics_;
  int building_ = 0;
};

}  // namespace playroom
