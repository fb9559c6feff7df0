#include "typing/TypingScripts.h"

#include "typing/alphabet/GameManager.h"
#include "typing/alphabet/GameManager2.h"

namespace playroom {

void registerTypingScripts(ScriptRegistry& r) {
  r.add<GameManager>();
  r.method("RestartButtonFun", &GameManager::RestartButtonFun);
  r.add<GameManager2>();
  r.method("RestartButtonFun", &GameManager2::RestartButtonFun);
}

}  // namespace playroom
