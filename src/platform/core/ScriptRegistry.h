// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The script classes that scene data may name, and the methods of theirs that scene
// data may bind to buttons (restart and close controls). Each game folder registers
// its own classes; the app registers every folder once at start.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/core/Behaviour.h"

namespace playroom {

class ScriptRegistry {
 public:
  using Factory = std::function<std::unique_ptr<Behaviour>()>;
  using Method = std::function<void(Behaviour&)>;

  template <class T>
  void add() {
    factories_[T::kPartName] = [] { return std::make_unique<T>(); };
  }
  // A bindable method: void T::name(), called on the script of class T.
  template <class T>
  void method(const std::string& name, void (T::*m)()) {
    methods_[std::string(T::kPartName) + "." + name] = [m](Behaviour& b) { (static_cast<T&>(b).*m)(); };
  }

  bool has(const std::string& className) const { return factories_.count(className) > 0; }
  std::unique_ptr<Behaviour> create(const std::string& className) const;
  const Method* findMethod(const std::string& className, const std::string& name) const;

 private:
  std::map<std::string, Factory> factories_;
  std::map<std::string, Method> methods_;
};

}  // namespace playroom
