// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// SIGINT and SIGTERM ask the run to stop instead of killing it: the frame loops look at
// stopSignal() between frames and end with exit code 128 + the signal, so a script cut
// short is never reported as a success. (SDL's own handlers, which would turn the
// signal into a window close, are switched off by the window.)
//
// The run has kStopGraceMs to end that way. A call that cannot be cut short (a huge
// picture rasterised by a library, a worker busy with one) must not hold the process:
// once the grace is over, or at a second signal, the process ends at once with the same
// exit code, without running destructors.
namespace playroom {

constexpr int kStopGraceMs = 600;

void catchStopSignals();
// The signal that asked to stop, or 0.
int stopSignal();

}  // namespace playroom
