// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main menu (scene 0): fifteen game buttons, button N opens scene N and then takes
// the banner ads down; the escape key quits, here and nowhere else.
#include <array>

#include "platform/core/Behaviour.h"

namespace playroom {

class MainMenu_Controller : public Script<MainMenu_Controller> {
 public:
  PLAYROOM_SCRIPT(MainMenu_Controller);
  static constexpr int kGames = 15;

  // game1Btn ... game15Btn: objects that carry the game buttons.
  std::array<GameObject*, kGames> gameBtn{};

  void fields(FieldVisitor& f) override;
  void start() override;   // wires the fifteen buttons
  void update() override;  // the quit check, and where the pointer is

  void Game1ButtonFun() { openGame(1); }
  void Game2ButtonFun() { openGame(2); }
  void Game3ButtonFun() { openGame(3); }
  void Game4ButtonFun() { openGame(4); }
  void Game5ButtonFun() { openGame(5); }
  void Game6ButtonFun() { openGame(6); }
  void Game7ButtonFun() { openGame(7); }
  void Game8ButtonFun() { openGame(8); }
  void Game9ButtonFun() { openGame(9); }
  void Game10ButtonFun() { openGame(10); }
  void Game11ButtonFun() { openGame(11); }
  void Game12ButtonFun() { openGame(12); }
  void Game13ButtonFun() { openGame(13); }
  void Game14ButtonFun() { openGame(14); }
  void Game15ButtonFun() { openGame(15); }

  // GameNButtonFun by N, 1 to 15.
  using GameMethod = void (MainMenu_Controller::*)();
  static const std::array<GameMethod, kGames> kGameMethods;

 private:
  void openGame(int scene);
  // Tells the engine which game's button the pointer is on (pointerOnScene), or that
  // it is on none, each frame a pointer moved or pressed: the window decides from it
  // what to prepare meanwhile.
  void tellWhereThePointerIs();
};

}  // namespace playroom
