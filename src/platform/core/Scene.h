// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One loaded scene: it owns its objects, its scripts' routines and its physics world.
// Objects are only added during play (pool copies) and are freed together when the
// scene unloads; routines end before the objects they run under.
//
// The scene keeps the lifecycle: which objects are in play (GameObject::inPlay), the
// lists of parts in play by type (inPlay<T>()), and the onEnable / onDisable calls, all
// brought up to date at the moment a flag turns (refresh), never by scanning per frame.
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/PlayLists.h"
#include "platform/core/RoutineScheduler.h"

namespace playroom {

class Behaviour;
class Camera;
class Physics2D;
class SceneHost;

class Scene {
 public:
  Scene(SceneHost& engine, int number, std::string file);
  ~Scene();
  Scene(const Scene&) = delete;

  // The engine that plays the scene, as its scripts and parts reach it.
  SceneHost& engine() const { return *engine_; }
  // A scene built but not yet in play, by an engine with the same inputs (one building
  // ahead on a worker), joins that engine: its scripts then reach it. Game's thread.
  void belongTo(SceneHost& engine) { engine_ = &engine; }
  int number() const { return number_; }
  const std::string& file() const { return file_; }

  GameObject& create(std::string name, GameObject* parent = nullptr);
  // A copy of the template and its children, with copies of their parts, at the top of
  // the scene. References between objects inside the template point into the copy.
  // Its scripts claim `instance` and awake, then the copy comes into play (onEnable)
  // if the template's own flag is on.
  GameObject& instantiate(const GameObject& source);

  const std::vector<GameObject*>& roots() const { return roots_; }
  // Absolute path from a root: "Canvas/Keyboard/A".
  GameObject* find(std::string_view path) const;
  // Every object that exists, depth-first in child order (inactive ones included).
  template <class T>
  void forEach(T&& f) const {
    for (GameObject* r : roots_) visit(r, f);
  }
  // The objects in play that bear the tag, in the order in which they came into play:
  // the one in play longest first, the one switched on most recently last (a pool copy
  // used again counts from its new start). Objects that came into play together (a
  // scene's load, a copy with its children) keep scene order among themselves.
  std::vector<GameObject*> findActiveWithTag(std::string_view tag) const;
  // The first camera in play, in scene order. (Cameras are parts, above the scene
  // graph: made where the caller knows them.)
  template <class C = Camera>
  C* mainCamera() const {
    auto cameras = inPlay<C>();
    return cameras.empty() ? nullptr : cameras[0];
  }

  // The parts of type T in play, in scene order (all scripts: T = Behaviour).
  template <class T>
  PlayLists::View<T> inPlay() const {
    return PlayLists::View<T>(lists_.sorted(typeid(T), currentOrder()));
  }
  template <class T>
  bool anyInPlay() const {
    return lists_.anyOf(typeid(T));
  }
  // Changes whenever an object comes into or goes out of play, or a part joins one in
  // play: a cache built from the lists is good while this stays the same.
  uint64_t playVersion() const { return playVersion_; }
  // Unique among the scenes of the process (a later scene may reuse this one's memory).
  uint64_t serial() const { return serial_; }

  // Scripts in creation order (scene-data order, then copies).
  const std::vector<Behaviour*>& behaviours() const { return behaviours_; }
  template <class T>
  std::vector<T*> activeScriptsOf() const {
    std::vector<T*> out;
    for (Behaviour* b : behaviours_)
      if (auto* t = dynamic_cast<T*>(b); t && b->gameObject().activeInScene()) out.push_back(t);
    return out;
  }
  // True when a script came into play that has not started yet; the engine's start
  // phase then looks for it (and clears this first).
  bool takeStartsPending() { return std::exchange(startsPending_, false); }

  RoutineScheduler& routines() { return routines_; }
  // The scene's physics world, made on first use. Physics stands above the scene graph
  // (it reads the parts in play and calls scripts), so it is made where the caller
  // knows it; the scene only owns it and ends it before its objects.
  template <class P = Physics2D>
  P& physics() {
    if (!physics_) physics_ = PhysicsWorld(new P(*this), [](Physics2D* p) { delete static_cast<P*>(p); });
    return static_cast<P&>(*physics_);
  }

  // Called by GameObject::attach. A script attached outside a build (tests, tools)
  // claims its `instance` at once.
  void registerBehaviour(Behaviour& b);
  void partAttached(Component& part);
  // Called by GameObject when its flag turns or it is destroyed.
  void refresh(GameObject& o);

  // The loader builds a scene inside beginBuild()/endBuild(): nothing is in play and no
  // script runs while objects and fields are put in place. endBuild: scripts claim
  // their `instance`, every awake runs, then the scene comes into play (onEnable).
  void beginBuild() { ++building_; }
  void endBuild();

 private:
  template <class F>
  static void visit(GameObject* o, F& f) {
    if (!o->exists()) return;
    f(*o);
    for (size_t i = 0; i < o->children().size(); ++i) visit(o->children()[i], f);
  }
  // Claims `instance` for the scripts from index first on, then runs their awake.
  void wake(size_t first);
  // Brings the in-play state of o (and below it) in line with the flags; full: look at
  // every object below, also under one whose state did not change (fresh builds).
  void settle(GameObject& root, bool full);
  void settleTree(GameObject& o, bool full, bool& entering);
  void enter(GameObject& o);
  void leave(GameObject& o);
  void tellScripts();
  // Numbers the objects depth-first when objects were added since (sorting is a cache:
  // the lists may be sorted from a const scene).
  uint64_t currentOrder() const;
  static void numberFrom(GameObject& o, uint64_t& n);
  GameObject& copyTree(const GameObject& src, GameObject* parent, std::vector<std::pair<const GameObject*, GameObject*>>& map);

  SceneHost* engine_;
  int number_;
  std::string file_;
  RoutineScheduler routines_;
  std::vector<std::unique_ptr<GameObject>> owned_;
  std::vector<GameObject*> roots_;
  std::vector<Behaviour*> behaviours_;
  using PhysicsWorld = std::unique_ptr<Physics2D, void (*)(Physics2D*)>;
  PhysicsWorld physics_{nullptr, nullptr};
  mutable PlayLists lists_;
  uint64_t serial_;
  int building_ = 0;
  bool startsPending_ = false;
  uint64_t playCounter_ = 0;
  uint64_t playVersion_ = 1;
  uint64_t shapeVersion_ = 1;     // bumps when an object is added
  mutable uint64_t numberedVersion_ = 0;  // the shape the scene orders were numbered for
  // onEnable / onDisable to tell, in the order the changes happened; told once the
  // outermost change is settled, so a callback always sees a settled scene.
  // Scripts, and the parts that act on coming into play (enabled only).
  struct Notice {
    Component* part;
    bool enabled;
  };
  std::vector<Notice> notices_;
  std::vector<Component*> batch_;  // the parts one settle takes in or out, in scene order
  bool telling_ = false;
};

}  // namespace playroom
