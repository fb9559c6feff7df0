// SPDX-License-Identifier: GPL-3.0-or-later
#include "action/ActionScripts.h"

#include "action/alien/GameManager7.h"
#include "action/alien/PlayerController.h"
#include "action/alien/ZombiesController.h"
#include "action/alien/ZombiesGenerator.h"
#include "action/pooling/ObjectPooler.h"
#include "action/pooling/ObjectPoolerSimple.h"
#include "action/race/AICarController.h"
#include "action/race/BG_Looper.h"
#include "action/race/CameraController.h"
#include "action/race/GameManager10.h"
#include "action/race/PlayerCarController.h"
#include "action/ufo/GameManager6.h"
#include "action/ufo/UFO_Generation.h"
#include "action/ufo/UfoMovement.h"

namespace playroom {

// Enters the action games' script classes in the registry and ties name strings to some of their
// methods. Each class is added before its methods are bound. Scene data binds controls by these
// strings, so a string must keep its spelling, "Accelaration" included, even if the C++ method is
// renamed.
void registerActionScripts(ScriptRegistry& r) {
  r.add<ObjectPooler>();
  r.add<Brenlo::Components::ObjectPooling::ObjectPoolerSimple>();

  r.add<GameManager6>();
  r.method<GameManager6>("HomeButtonFun", &GameManager6::HomeButtonFun);  // the game-over panel's home control
  r.add<UFO_Generation>();
  r.method<UFO_Generation>("StartGame", &UFO_Generation::StartGame);
  r.method("RestartGame", &UFO_Generation::RestartGame);
  r.add<UfoMovement>();

  r.add<GameManager7>();
  r.method<GameManager7>("HomeButtonFun", &GameManager7::HomeButtonFun);
  r.add<PlayerController>();
  r.add<ZombiesGenerator>();
  // StartGame is inherited, so this pointer has a base class's member type; naming
  // ZombiesGenerator explicitly ties it to the class added above. RestartGame is declared in the
  // class itself, so its type can be deduced.
  r.method<ZombiesGenerator>("StartGame", &ZombiesGenerator::StartGame);
  r.method("RestartGame", &ZombiesGenerator::RestartGame);
  r.add<ZombiesController>();

  r.add<GameManager10>();
  r.method<GameManager10>("StartGame", &GameManager10::StartGame);
  r.method<GameManager10>("RestartGame", &GameManager10::RestartGame);
  r.method<GameManager10>("HomeButtonFun", &GameManager10::HomeButtonFun);
  r.add<PlayerCarController>();
  // Each call subtracts speed: from 0 at speed 1500, two calls give -3000. GameManager10's update
  // sets the value back to 0 while isButtonPressed is down.
  r.method<PlayerCarController>("Accelaration", &PlayerCarController::Accelaration);
  r.method<PlayerCarController>("NoAccelaration", &PlayerCarController::NoAccelaration);
  r.add<AICarController>();
  r.method<AICarController>("StartMoving", &AICarController::StartMoving);
  r.add<CameraController>();
  r.add<BG_Looper>();
}

}  // namespace playroom
