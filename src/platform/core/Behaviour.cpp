// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/Behaviour.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneHost.h"

namespace playroom {

// Every service a script uses is reached through its object, that object's scene and the scene's
// engine, looked up afresh at each call and never stored here. A script's constructor must
// therefore not use them, as its owner is still null.
Scene& Behaviour::scene() const { return gameObject().scene(); }
SceneHost& Behaviour::engine() const { return scene().engine(); }
Input& Behaviour::input() const { return engine().input(); }
Random& Behaviour::random() const { return engine().random(); }
double Behaviour::time() const { return engine().time().now(); }
float Behaviour::deltaTime() const { return engine().time().delta(); }
// Moves a tenth of the way to each new frame time: from 0.020 s, a 0.030 s frame gives 0.021 s.
float Behaviour::smoothDeltaTime() const { return engine().time().smoothDelta(); }
void Behaviour::loadScene(int number) const { engine().requestLoad(number); }
void Behaviour::pointerOnScene(std::optional<int> number) const { engine().setPointedScene(number); }
int Behaviour::activeSceneNumber() const { return engine().activeSceneNumber(); }
void Behaviour::removeBannerAds() const { engine().removeBannerAds(); }
void Behaviour::requestInterstitialAd() const { engine().requestInterstitialAd(); }
void Behaviour::quitApplication() const { engine().quitUnlessLocked(); }
Profile& Behaviour::profile() const { return engine().profile(); }
void Behaviour::recordFinish(std::optional<int> result) const { engine().recordFinish(result); }

// Passes the script along with its routine, the same identity stopRoutines() stops by, and takes
// time and frame number from one clock.
void Behaviour::startRoutine(Routine r) {
  scene().routines().start(*this, std::move(r), time(), engine().time().frame());
}

void Behaviour::stopRoutines() { scene().routines().stop(this); }

}  // namespace playroom
