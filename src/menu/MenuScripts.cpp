// SPDX-License-Identifier: GPL-3.0-or-later
#include "menu/MenuScripts.h"

#include "menu/MainMenu_Controller.h"
#include "menu/SayAgain.h"

namespace playroom {

void registerMenuScripts(ScriptRegistry& r) {
  r.add<MainMenu_Controller>();
  r.add<SayAgain>();
}

}  // namespace playroom
