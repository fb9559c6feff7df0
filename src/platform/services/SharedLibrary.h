// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A shared library opened while the game runs, for one that only some moments need
// (sound, picture files): the loader does not map it, and everything it pulls in,
// before main, so the window's first frame does not wait for it.
#include <string>

namespace playroom {

class SharedLibrary {
 public:
  // Opens the library file (a name the loader searches for, or a path); error() says
  // why not.
  explicit SharedLibrary(const char* file);
  // Closes it, unless keep() was called.
  ~SharedLibrary();
  SharedLibrary(const SharedLibrary&) = delete;
  SharedLibrary& operator=(const SharedLibrary&) = delete;

  bool isOpen() const { return handle_ != nullptr; }
  const std::string& error() const { return error_; }

  // Points fn at the library's function of that name; false, with the reason in
  // error(), when the library is not open or has no such function.
  template <class Function>
  bool bind(const char* name, Function*& fn) {
    fn = reinterpret_cast<Function*>(symbol(name));
    return fn != nullptr;
  }
  // Leaves the library loaded until the process ends, so the functions bound from it
  // stay callable after this object is gone.
  void keep() { handle_ = nullptr; }

 private:
  void* symbol(const char* name);

  void* handle_ = nullptr;
  std::string file_, error_;
};

}  // namespace playroom
