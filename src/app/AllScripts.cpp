#include "app/AllScripts.h"

#include "menu/MenuScripts.h"
#include "typing/TypingScripts.h"

namespace playroom {

void registerAllScripts(ScriptRegistry& r) {
  registerMenuScripts(r);
  registerTypingScripts(r);
}

}  // namespace playroom
