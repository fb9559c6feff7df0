// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A shared library opened while the game runs, for one that only some moments need
// (sound, picture files): the loader does not map it, and everything it pulls in,
// before main, so the window's first frame does not wait for it.
#include <optional>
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

// A table of the library file's functions, each bound by bind(library, table) (false at
// the first one missing); the library stays loaded once all are bound. nullopt, with the
// reason in error, when the file cannot be opened or lacks one of them.
template <class Table, class Bind>
std::optional<Table> bindTable(const char* file, std::string* error, Bind bind) {
  SharedLibrary library(file);
  Table t{};
  if (!bind(library, t)) {
    if (error) *error = library.error();
    return std::nullopt;
  }
  library.keep();
  return t;
}

// A table of a library's functions that load makes from file, made on the first call
// from any thread (a function-local static: any others wait for it) and kept for every
// later call; null, with the same reason in error on every call, when it cannot be made.
template <class Table>
const Table* loadedOnce(const char* file, std::optional<Table> (*load)(const char*, std::string*), std::string* error) {
  struct Loaded {
    std::optional<Table> table;
    std::string error;
  };
  static const Loaded loaded = [&] {
    Loaded l;
    l.table = load(file, &l.error);
    return l;
  }();
  if (!loaded.table && error) *error = loaded.error;
  return loaded.table ? &*loaded.table : nullptr;
}

}  // namespace playroom
