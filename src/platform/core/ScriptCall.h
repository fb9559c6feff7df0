// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one way the runtime calls into a script: awake, onEnable, start, fixed steps,
// updates, late updates, onDisable, contact callbacks, button clicks and the steps of
// timed routines all go through callScript.
//   - A missing reference or part (need(), MissingReference) ends that call only; the
//     next frame calls again, as if nothing happened.
//   - Any other exception is a fault of ours. It is written once on stderr (script
//     class, object path, hook, message), the script is switched off (no more hooks,
//     clicks or routines; its running routines end) and the game runs on.
#include <exception>

#include "platform/core/Behaviour.h"
#include "platform/core/MissingReference.h"

namespace playroom {

enum class Hook { Awake, OnEnable, Start, FixedUpdate, Update, LateUpdate, OnDisable, Collision, Click, Routine };
const char* hookName(Hook hook);

// Logs the fault and switches the script off.
void scriptFaulted(Behaviour& script, Hook hook, const char* message);

// Returns true when the call ran to its end; a script switched off is not called.
template <class F>
bool callScript(Behaviour& script, Hook hook, F&& call) {
  if (script.switchedOff()) return false;
  try {
    call();
    return true;
  } catch (const MissingReference&) {
  } catch (const std::exception& e) {
    scriptFaulted(script, hook, e.what());
  } catch (...) {
    scriptFaulted(script, hook, "an exception that is not a std::exception");
  }
  return false;
}

}  // namespace playroom
