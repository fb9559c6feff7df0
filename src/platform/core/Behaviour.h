// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Base of every game script. The runtime calls the hooks of scripts whose object is
// active in the scene, in this order within one frame (see Engine::frame):
//   start        once, before the script's first frame in play
//   fixedUpdate  every physics step (0.02 s of game time), then contact callbacks
//   update       every frame
//   (timed routines resume here)
//   lateUpdate   every frame, after all updates and routines
// awake runs once when the object is created (at load, or when a pool copies it),
// before any start of the scene. Button clicks arrive in the input phase, after the
// frame's starts and before its physics steps.
//
// Coming into and going out of play, at the moment it happens (not in a phase):
//   onEnable     the object became active in the scene: at load (after every awake of
//                the scene), when a copy is made active (after its awake), and whenever
//                its own flag or an ancestor's turns it on; before its start
//   onDisable    it stopped being active in the scene: its own flag or an ancestor's
//                turned off, it was destroyed, or its scene unloads. Its timed routines
//                have ended at that moment (switching it on again does not bring them
//                back).
// The two always alternate, starting with onEnable. When a scene is loaded, the new
// scene's objects and fields are built first (a fault in its data keeps the old scene),
// then the old scene ends (onDisable), then the new scene wakes (awake, onEnable).
//
// Every one of these calls goes through the script guard (ScriptCall.h): a missing
// reference ends that call only, any other exception switches the script off and the
// game runs on.
#include <optional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Fields.h"
#include "platform/core/Routine.h"

namespace playroom {

class Engine;
enum class Hook;
class Input;
class Profile;
class Random;
class Scene;
class SceneHost;

class Behaviour : public Component {
 public:
  virtual const char* className() const = 0;
  const char* partName() const override { return className(); }

  virtual void awake() {}
  virtual void onEnable() {}
  virtual void onDisable() {}
  virtual void start() {}
  virtual void fixedUpdate() {}
  virtual void update() {}
  virtual void lateUpdate() {}
  virtual void onCollisionEnter2D(GameObject& /*other*/) {}

  bool isScript() const final { return true; }
  bool started() const { return started_; }
  // Switched off by the runtime after a fault in one of its calls (ScriptCall.h).
  bool switchedOff() const { return switchedOff_; }

 protected:
  // Services of the running scene; engine() is the engine as scripts reach it.
  SceneHost& engine() const;
  Scene& scene() const;
  Input& input() const;
  Random& random() const;
  double time() const;       // game seconds since the run began
  float deltaTime() const;   // duration of this frame
  float smoothDeltaTime() const;
  void loadScene(int number) const;  // takes effect at the end of the frame
  // The pointer is on the button that opens that scene, or on none (Engine::setPointedScene).
  void pointerOnScene(std::optional<int> number) const;
  int activeSceneNumber() const;
  void removeBannerAds() const;
  void requestInterstitialAd() const;
  // Quits, or with the child lock on asks for the grown-ups' gate (Engine::quitUnlessLocked).
  void quitApplication() const;
  // The kept settings and progress (Profile.h).
  Profile& profile() const;
  // The game of this scene was played to its end, with its result where it has one
  // (higher is better); kept beside the game's own state, once per play of the scene.
  void recordFinish(std::optional<int> result = std::nullopt) const;

  void startRoutine(Routine r);
  void stopRoutines();

 private:
  friend class Engine;
  friend class Scene;
  friend void scriptFaulted(Behaviour&, Hook, const char*);
  template <class, class>
  friend class Script;
  // Called by the scene: when the script's object is created, and when the scene unloads.
  virtual void claimInstance() {}
  virtual void releaseInstance() {}
  bool started_ = false;
  bool switchedOff_ = false;
  bool enabledTold_ = false;  // told onEnable last (not yet onDisable)
};

// CRTP helper: names the script class and makes it copyable for pools. Base is
// Behaviour or a shared game base class derived from it.
template <class Derived, class Base = Behaviour>
class Script : public Base {
 public:
  const char* className() const override { return Derived::kPartName; }
  std::unique_ptr<Component> clone() const override {
    auto copy = std::make_unique<Derived>(static_cast<const Derived&>(*this));
    static_cast<Behaviour&>(*copy).started_ = false;
    static_cast<Behaviour&>(*copy).switchedOff_ = false;
    static_cast<Behaviour&>(*copy).enabledTold_ = false;
    return copy;
  }
};

// Declares the class name that scene data and the dump use for a script.
#define PLAYROOM_SCRIPT(Name) static constexpr const char* kPartName = #Name

// A script with a static self-reference `instance`, bound to the scene that holds the
// script: the runtime points it at the script when its object is created (once the scene
// is built, before any awake; for a pool copy, when the copy is made), whether or not
// the object starts in play, and clears it when that scene unloads. So a script may read
// another's `instance` from its first frame, whatever the order of their starts. With
// several scripts of one class in a scene the one created last holds it.
template <class T, class Base = Behaviour>
class SingletonScript : public Script<T, Base> {
 public:
  static inline T* instance = nullptr;
  SingletonScript() = default;
  SingletonScript(const SingletonScript& o) : Script<T, Base>(o) {}
  ~SingletonScript() override { releaseInstance(); }

 private:
  void claimInstance() override {
    instance = static_cast<T*>(this);
    holder_ = this;
  }
  void releaseInstance() override {
    // Only the holder lets go: a scene built before the old one ends may hold it already.
    if (holder_ != this) return;
    instance = nullptr;
    holder_ = nullptr;
  }
  static inline const void* holder_ = nullptr;
};

}  // namespace playroom
