// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/services/SharedLibrary.h"

#include <dlfcn.h>

namespace playroom {

SharedLibrary::SharedLibrary(const char* file) : file_(file) {
  // RTLD_NOW: a missing function fails here, not in the middle of a game. RTLD_LOCAL:
  // its symbols stay out of the way of the other libraries.
  handle_ = dlopen(file, RTLD_NOW | RTLD_LOCAL);
  if (!handle_) {
    const char* why = dlerror();
    error_ = why ? why : file_ + ": cannot be opened";
  }
}

SharedLibrary::~SharedLibrary() {
  if (handle_) dlclose(handle_);
}

void* SharedLibrary::symbol(const char* name) {
  if (!handle_) return nullptr;
  void* p = dlsym(handle_, name);
  if (!p) error_ = file_ + " has no function " + name;
  return p;
}

}  // namespace playroom
