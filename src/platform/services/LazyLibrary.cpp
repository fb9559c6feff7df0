#include "platform/services/LazyLibrary.h"

#include <dlfcn.h>

namespace playroom {

LazyLibrary::~LazyLibrary() {
  // Left loaded on purpose: a library's own exit handlers may still run at exit.
}

bool LazyLibrary::open() {
  if (tried_) return handle_ != nullptr;
  tried_ = true;
  for (const std::string& n : names_) {
    handle_ = dlopen(n.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle_) return true;
    if (const char* e = dlerror()) error_ = e;
  }
  return false;
}

void* LazyLibrary::symbol(const char* name) { return open() ? dlsym(handle_, name) : nullptr; }

}  // namespace playroom
