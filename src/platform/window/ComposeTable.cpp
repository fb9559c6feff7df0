// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/window/ComposeTable.h"

#include <cstdlib>
#include <filesystem>

namespace playroom {

// The choice is made from plain arguments and applied separately: an empty result means leave
// XCOMPOSEFILE alone, and only a non-empty one is written to the environment.
std::string composeFileToSet(const char* composeFile, const char* home) {
#if defined(__unix__) && !defined(__ANDROID__) && !defined(__EMSCRIPTEN__)
  if (composeFile) return {};
  std::error_code ec;
  // The error_code overload makes an unreadable home count as having no file instead of throwing.
  if (home && *home && std::filesystem::exists(std::filesystem::path(home) / ".XCompose", ec)) return {};
  return "/dev/null";
#else
  (void)composeFile;
  (void)home;
  return {};  // no X or Wayland compose table here
#endif
}

void skipLocaleComposeTable() {
  std::string file = composeFileToSet(std::getenv("XCOMPOSEFILE"), std::getenv("HOME"));
  if (!file.empty()) setenv("XCOMPOSEFILE", file.c_str(), 0);
}

}  // namespace playroom
