// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/AllScripts.h"

#include "action/ActionScripts.h"
#include "coloring/ColoringScripts.h"
#include "matching/MatchingScripts.h"
#include "menu/MenuScripts.h"
#include "typing/TypingScripts.h"

namespace playroom {

// Passes the caller's one registry through each folder's register function in turn; a further
// folder's scripts would need their own call here.
void registerAllScripts(ScriptRegistry& r) {
  registerMenuScripts(r);
  registerTypingScripts(r);
  registerActionScripts(r);
  registerMatchingScripts(r);
  registerColoringScripts(r);
}

}  // namespace playroom
