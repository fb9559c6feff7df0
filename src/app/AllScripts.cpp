#include "app/AllScripts.h"

#include "action/ActionScripts.h"
#include "matching/MatchingScripts.h"
#include "menu/MenuScripts.h"
#include "typing/TypingScripts.h"

namespace playroom {

void registerAllScripts(ScriptRegistry& r) {
  registerMenuScripts(r);
  registerTypingScripts(r);
  registerActionScripts(r);
  registerMatchingScripts(r);
}

}  // namespace playroom
