// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/base/StopSignals.h"

#include <signal.h>

namespace playroom {

namespace {
volatile sig_atomic_t caught = 0;
void onSignal(int sig) { caught = sig; }
}  // namespace

void catchStopSignals() {
  struct sigaction sa {};
  sa.sa_handler = onSignal;
  sigemptyset(&sa.sa_mask);
  sa.sa_flags = SA_RESTART;
  sigaction(SIGINT, &sa, nullptr);
  sigaction(SIGTERM, &sa, nullptr);
}

int stopSignal() { return caught; }

}  // namespace playroom
