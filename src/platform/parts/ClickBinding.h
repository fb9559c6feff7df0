// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A click listener bound by scene data: {"object", "script", "method"} names a method
// registered as bindable (restart and close controls) on a script of the object: the
// first script there, of the named class if one is named, that has it. Being data, it
// moves with copies: a copied button calls the script on the copy.
#include <functional>
#include <string>

#include "platform/core/Behaviour.h"

namespace playroom {

class FieldVisitor;

class ClickBinding {
 public:
  std::string script;  // class name; empty for any
  std::string method;

  void fields(FieldVisitor& v);
  // Calls the method on the script found; the button guards the call.
  void call() const;
  Behaviour* target() const { return target_; }

 private:
  friend class ClickTarget;
  void bind(GameObject* object);

  GameObject* object_ = nullptr;
  Behaviour* target_ = nullptr;
  const std::function<void(Behaviour&)>* method_ = nullptr;
};

}  // namespace playroom
