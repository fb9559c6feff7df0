// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

// The games read only the letters A to Z, which every keyboard layout types without
// composing. Yet X's input method (and Wayland's xkbcommon) reads the locale's whole
// compose table as SDL's video starts: some 5,700 sequences for accents and symbols,
// read a character at a time, 13 ms of every start on a desktop and twice that while a
// second thread runs. So, unless the user chose a table (XCOMPOSEFILE set, or a
// ~/.XCompose of their own), the table is an empty one. A dead key then types nothing
// and the letter after it types itself.
// Call before SDL starts and before any other thread runs (it sets the environment).
namespace playroom {

void skipLocaleComposeTable();

// What XCOMPOSEFILE should become, given its value and HOME (either may be null);
// empty when it is to stay as it is.
std::string composeFileToSet(const char* composeFile, const char* home);

}  // namespace playroom
