// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Keeps a window run from touching the machine around it. Left alone, SDL reaches for a
// D-Bus session bus (for input methods and the screen saver), and libdbus, finding
// none, forks and runs dbus-launch through the PATH, which would start a bus daemon;
// SDL's PulseAudio driver creates folders in HOME and /tmp (and HOME itself when it is
// missing) even when no sound server runs. A children's game starts no process and
// creates nothing. So, unless the user chose otherwise through the same variables:
//   - with no session bus to be found, DBUS_SESSION_BUS_ADDRESS names none ("disabled:"),
//     so libdbus fails at once instead of launching one;
//   - SDL_AUDIODRIVER lists only the sound servers whose socket is there, then ALSA.
// Call before SDL starts and before any other thread runs (it sets the environment).
namespace playroom {

void quietDesktopServices();

}  // namespace playroom
