// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main menu (scene 0): fifteen game buttons, button N opens scene N and then takes
// the banner ads down; the escape key quits, here and nowhere else.
#include <array>
#include <optional>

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
  void update() override;  // the quit check, and the game the pointer is on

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
  // The game whose button a pointer moved onto, or a finger pressed, is likely next:
  // the engine hears of it (expectScene), so that the window can prepare that game
  // meanwhile. Where the pointer was first seen is nobody's choice yet: the window may
  // open under a resting mouse, and preparing a game costs several megabytes.
  void expectGameUnderPointer();
  std::optional<Vec2> lastPointer_;  // none before a pointer came
};

}  // namespace playroom
