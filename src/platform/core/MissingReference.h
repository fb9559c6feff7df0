// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A script that meets a missing reference or part ends the callback it is in, for that
// call only: need() throws, and the runtime catches it around every call into a script
// (ScriptCall.h), so the next frame runs again as if nothing happened.
#include <stdexcept>
#include <string>

namespace playroom {

class MissingReference : public std::runtime_error {
 public:
  explicit MissingReference(const std::string& what) : std::runtime_error(what) {}
};

template <class T>
T& need(T* p, const char* what = "reference") {
  if (!p) throw MissingReference(what);
  return *p;
}

}  // namespace playroom
