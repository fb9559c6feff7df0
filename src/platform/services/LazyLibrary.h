#pragma once
// A shared library opened on first use. Sound and image files are not needed for the
// first frame, and SDL_mixer and SDL_image pull in dozens of codec libraries whose
// loading and memory the menu should not pay for; so those two are opened when the
// first sound plays or the first image file loads. Builds that link them directly
// (PLAYROOM_LAZY_SDL_EXTRAS=0, for platforms without dlopen) skip this.
#include <string>
#include <vector>

namespace playroom {

class LazyLibrary {
 public:
  explicit LazyLibrary(std::vector<std::string> names) : names_(std::move(names)) {}
  ~LazyLibrary();
  LazyLibrary(const LazyLibrary&) = delete;
  LazyLibrary& operator=(const LazyLibrary&) = delete;

  // True once the library is open (tried once).
  bool open();
  // The symbol's address, or null.
  void* symbol(const char* name);
  const std::string& error() const { return error_; }

 private:
  std::vector<std::string> names_;
  void* handle_ = nullptr;
  bool tried_ = false;
  std::string error_;
};

// Fills a function pointer from the library; false when it is missing.
template <class Fn>
bool bind(LazyLibrary& lib, Fn& fn, const char* name) {
  fn = reinterpret_cast<Fn>(lib.symbol(name));
  return fn != nullptr;
}

}  // namespace playroom
