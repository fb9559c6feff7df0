// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pause between two frames of a window without vertical sync. It ends at the next
// frame's time, or as soon as input arrives that a frame should answer at once (a press
// or release, a key, text, a touch): a tap then waits for no tick, and a scene switch
// starts when the finger lifts. Pointer motion waits for the tick as before.
#include <chrono>

namespace playroom {

// Other input (pointer motion, window events) ends the pause at afterMotion, or at next
// if that comes first.
void waitForFrame(std::chrono::steady_clock::time_point next, std::chrono::steady_clock::time_point afterMotion);
inline void waitForFrame(std::chrono::steady_clock::time_point next) { waitForFrame(next, next); }

// True when SDL's queue holds such input (the queue is not changed).
bool urgentInputQueued();

}  // namespace playroom
