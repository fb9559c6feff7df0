// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/core/ScriptRegistry.h"

namespace playroom {

// Looks up factories and bound methods by exact name; an unknown name gives null, not an
// exception.
std::unique_ptr<Behaviour> ScriptRegistry::create(const std::string& className) const {
  auto it = factories_.find(className);
  return it == factories_.end() ? nullptr : it->second();
}

const ScriptRegistry::Method* ScriptRegistry::findMethod(const std::string& className, const std::string& name) const {
  // Same key as method() builds: class "Menu" and name "restart" give "Menu.restart".
  auto it = methods_.find(className + "." + name);
  return it == methods_.end() ? nullptr : &it->second;
}

}  // namespace playroom
