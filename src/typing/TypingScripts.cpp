// SPDX-License-Identifier: GPL-3.0-or-later
#include "typing/TypingScripts.h"

#include "typing/alphabet/GameManager.h"
#include "typing/alphabet/GameManager2.h"
#include "typing/scramble/GameManager8.h"
#include "typing/scramble/Timer.h"
#include "typing/spelling/GameManager9.h"
#include "typing/words/GameManager3.h"
#include "typing/words/GameManager4.h"
#include "typing/words/GameManager5.h"

namespace playroom {

// Makes the typing games' classes known to the registry, each followed by those of its methods
// that scene data can bind by name. The names are plain strings, so a renamed control has to
// change in the scene data too.
void registerTypingScripts(ScriptRegistry& r) {
  r.add<GameManager>();
  r.method("RestartButtonFun", &GameManager::RestartButtonFun);
  r.add<GameManager2>();
  r.method("RestartButtonFun", &GameManager2::RestartButtonFun);
  r.add<GameManager3>();
  // The class is spelled out because RestartButtonFun is inherited: the type of this member
  // pointer names PictureWordGame, so deduction would not arrive at GameManager3.
  r.method<GameManager3>("RestartButtonFun", &GameManager3::RestartButtonFun);
  r.add<GameManager4>();
  r.method<GameManager4>("RestartButtonFun", &GameManager4::RestartButtonFun);
  r.add<GameManager5>();
  r.method<GameManager5>("RestartButtonFun", &GameManager5::RestartButtonFun);
  r.add<GameManager8>();
  r.method("StartGame", &GameManager8::StartGame);
  r.method("RestartGame", &GameManager8::RestartGame);
  r.add<Timer>();
  r.add<GameManager9>();
  r.method<GameManager9>("RestartButtonFun", &GameManager9::RestartButtonFun);
}

}  // namespace playroom
