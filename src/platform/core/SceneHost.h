// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The run that plays a scene, as the scene's scripts and parts reach it: time, input,
// random draws, scene loads, the advertising calls, sounds and particles recorded as
// events, the script registry and the UI system. The engine is the one host; the scene
// graph and the parts know only this, so they stand below the frame loop (and a test
// may play them on a host of its own).
#include <optional>
#include <string>

#include "platform/base/Time.h"

namespace playroom {

class Input;
class Profile;
class Random;
class ScriptRegistry;
class UISystem;

class SceneHost {
 public:
  virtual Input& input() = 0;
  virtual Random& random() = 0;
  virtual const Time& time() const = 0;
  virtual const ScriptRegistry& registry() const = 0;
  // The engine's UI system (declared only: it stands above the scene graph).
  virtual UISystem& ui() = 0;

  // A load takes effect at the end of the frame.
  virtual void requestLoad(int number) = 0;
  // What a script says the pointer is on: the button that opens that scene, or none.
  virtual void setPointedScene(std::optional<int> number) = 0;
  virtual int activeSceneNumber() const = 0;
  virtual void removeBannerAds() = 0;
  virtual void requestInterstitialAd() = 0;
  virtual void quit() = 0;
  // A quit from the child's side: with the child lock on, the grown-ups' gate instead.
  virtual void quitUnlessLocked() = 0;
  // Whether the gate was asked for since the last call.
  virtual bool takeGateRequest() = 0;
  // The kept settings and progress (services/Profile.h).
  virtual Profile& profile() = 0;
  // The active scene's game was played to its end, with its result where it has one.
  virtual void recordFinish(std::optional<int> result) = 0;

  // A sound source plays its clip; a particle effect plays (recorded for the dump).
  virtual void playSound(const std::string& objectPath, const std::string& clip, float volume) = 0;
  virtual void recordParticles(const std::string& objectPath) = 0;

 protected:
  ~SceneHost() = default;  // never deleted through this
};

}  // namespace playroom
