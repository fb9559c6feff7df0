#pragma once
// A script that meets a missing reference or part ends the callback it is in, for that
// call only: need() throws, and the runtime catches it around every hook, click
// listener and routine step, so the next frame runs again as if nothing happened.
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

// Runs one callback; a missing reference ends only this call.
template <class F>
bool guarded(F&& f) {
  try {
    f();
    return true;
  } catch (const MissingReference&) {
    return false;
  }
}

}  // namespace playroom
