// SPDX-License-Identifier: GPL-3.0-or-later
#include "menu/MenuScripts.h"

#include "menu/GrownUpsCorner.h"
#include "menu/MainMenu_Controller.h"

namespace playroom {

// Makes the two menu scripts known to the registry, then adds the corner's twelve handlers under
// the text names that scene data binds to, so a handler renamed here must be renamed there too.
// The fifteen game methods are not listed because MainMenu_Controller attaches them to its buttons
// itself in start().
void registerMenuScripts(ScriptRegistry& r) {
  r.add<MainMenu_Controller>();
  r.add<GrownUpsCorner>();
  // The corner's controls, bound by the menu's scene data.
  for (auto [name, m] : {std::pair{"OpenGateFun", &GrownUpsCorner::OpenGateFun}, {"GateBackFun", &GrownUpsCorner::GateBackFun},
                         {"VolumeDownFun", &GrownUpsCorner::VolumeDownFun}, {"VolumeUpFun", &GrownUpsCorner::VolumeUpFun},
                         {"MuteFun", &GrownUpsCorner::MuteFun}, {"AdsFun", &GrownUpsCorner::AdsFun},
                         {"ChildLockFun", &GrownUpsCorner::ChildLockFun}, {"ClearProgressFun", &GrownUpsCorner::ClearProgressFun},
                         {"ClearYesFun", &GrownUpsCorner::ClearYesFun}, {"ClearNoFun", &GrownUpsCorner::ClearNoFun},
                         {"QuitFun", &GrownUpsCorner::QuitFun}, {"CornerCloseFun", &GrownUpsCorner::CornerCloseFun}})
    r.method<GrownUpsCorner>(name, m);
}

}  // namespace playroom
