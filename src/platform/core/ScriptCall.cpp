// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/ScriptCall.h"

#include <iostream>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace playroom {

// Turns an exception that escaped a script into one line on stderr and a script that is no longer
// called. callScript passes such exceptions to scriptFaulted, which takes the word for the failed
// call from hookName and sets the flag that callScript tests before each later call.
const char* hookName(Hook hook) {
  switch (hook) {
    case Hook::Awake: return "awake";
    case Hook::OnEnable: return "onEnable";
    case Hook::Start: return "start";
    case Hook::FixedUpdate: return "fixedUpdate";
    case Hook::Update: return "update";
    case Hook::LateUpdate: return "lateUpdate";
    case Hook::OnDisable: return "onDisable";
    case Hook::Collision: return "onCollisionEnter2D";
    case Hook::Click: return "button click";
    case Hook::Routine: return "timed routine";
  }
  return "hook";
}

void scriptFaulted(Behaviour& script, Hook hook, const char* message) {
  if (script.switchedOff()) return;  // once per script: it is never called again
  script.switchedOff_ = true;
  std::cerr << "playroom: " << script.className() << " on \"" << script.gameObject().path() << "\" failed in "
            << hookName(hook) << ": " << message << "; the script is switched off\n";
  // Running routines are held by the scene's scheduler, so setting the flag alone would leave
  // their entries there.
  script.gameObject().scene().routines().stop(&script);
}

}  // namespace playroom
