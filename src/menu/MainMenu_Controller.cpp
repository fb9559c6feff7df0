// SPDX-License-Identifier: GPL-3.0-or-later
#include "menu/MainMenu_Controller.h"

#include <optional>
#include <string>

#include "platform/parts/Button.h"
#include "platform/core/GameObject.h"
#include "platform/services/Input.h"
#include "platform/core/MissingReference.h"
#include "platform/engine/Engine.h"
#include "platform/core/Scene.h"
#include "platform/engine/UISystem.h"

namespace playroom {

// Wires the menu's game buttons to scene loads and reports the button under the pointer. One index
// ties everything together: slot i of the button array, of this table and of the field names all
// mean scene i + 1, so the order here must stay ascending. start() takes each slot's method from
// this table, and a click runs it through openGame().
const std::array<MainMenu_Controller::GameMethod, MainMenu_Controller::kGames> MainMenu_Controller::kGameMethods = {
    &MainMenu_Controller::Game1ButtonFun,  &MainMenu_Controller::Game2ButtonFun,  &MainMenu_Controller::Game3ButtonFun,
    &MainMenu_Controller::Game4ButtonFun,  &MainMenu_Controller::Game5ButtonFun,  &MainMenu_Controller::Game6ButtonFun,
    &MainMenu_Controller::Game7ButtonFun,  &MainMenu_Controller::Game8ButtonFun,  &MainMenu_Controller::Game9ButtonFun,
    &MainMenu_Controller::Game10ButtonFun, &MainMenu_Controller::Game11ButtonFun, &MainMenu_Controller::Game12ButtonFun,
    &MainMenu_Controller::Game13ButtonFun, &MainMenu_Controller::Game14ButtonFun, &MainMenu_Controller::Game15ButtonFun,
};

void MainMenu_Controller::fields(FieldVisitor& f) {
  // Built on the first call and kept, so the c_str() pointers passed below stay valid; i = 0 gives
  // "game1Btn", i = 14 gives "game15Btn".
  static const std::array<std::string, kGames> names = [] {
    std::array<std::string, kGames> n;
    for (int i = 0; i < kGames; ++i) n[static_cast<size_t>(i)] = "game" + std::to_string(i + 1) + "Btn";
    return n;
  }();
  for (size_t i = 0; i < gameBtn.size(); ++i) f(names[i].c_str(), gameBtn[i]);
}

void MainMenu_Controller::start() {
  for (size_t i = 0; i < gameBtn.size(); ++i) {
    Button& b = need(need(gameBtn[i], "game button").get<Button>(), "game button");
    // Copied into the listener by value, since i is gone by the time a click comes.
    GameMethod m = kGameMethods[i];
    b.addListener(*this, [this, m] { (this->*m)(); });
  }
}

void MainMenu_Controller::update() {
  if (input().keyHeld("escape")) quitApplication();
  tellWhereThePointerIs();
}

void MainMenu_Controller::tellWhereThePointerIs() {
  if (input().pointerEvents().empty()) return;  // before any pointer came, its position is a guess
  UISystem::Hit hit = engine().ui().hitTest(scene(), UISystem::screenToUI(input().pointerPosition()));
  std::optional<int> on;
  // Slot 0 reports game 1. The null check on the hit keeps a miss from matching an empty slot.
  for (size_t i = 0; i < gameBtn.size(); ++i)
    if (hit.object && hit.object == gameBtn[i]) on = static_cast<int>(i) + 1;
  // Also called with no value when the pointer is on no button, which replaces the game told
  // before.
  pointerOnScene(on);
}

void MainMenu_Controller::openGame(int scene) {
  loadScene(scene);
  removeBannerAds();
}

}  // namespace playroom
