// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/window/QuietDesktop.h"

#include <cstdlib>
#include <filesystem>
#include <string>

namespace playroom {

namespace {
// Looks for socket files under the runtime folder and turns the findings into environment
// variables, without connecting, so a socket left by a dead server still counts.
bool socketIn(const char* dir, const char* name) {
  if (!dir || !*dir) return false;
  std::error_code ec;
  return std::filesystem::is_socket(std::filesystem::path(dir) / name, ec);
}
}  // namespace

void quietDesktopServices() {
#ifndef __EMSCRIPTEN__  // a page has no desktop around it, and its one audio driver is the browser's
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  // libdbus looks for $XDG_RUNTIME_DIR/bus itself when the address is not set.
  if (!std::getenv("DBUS_SESSION_BUS_ADDRESS") && !socketIn(runtime, "bus"))
    setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 0);
  if (!std::getenv("SDL_AUDIODRIVER")) {
    std::string drivers;
    if (socketIn(runtime, "pipewire-0")) drivers += "pipewire,";
    if (std::getenv("PULSE_SERVER") || socketIn(runtime, "pulse/native")) drivers += "pulseaudio,";
    drivers += "alsa";
    setenv("SDL_AUDIODRIVER", drivers.c_str(), 0);
  }
#endif
}

}  // namespace playroom
