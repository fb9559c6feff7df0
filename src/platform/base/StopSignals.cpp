// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/base/StopSignals.h"

#include <ctime>

#include <signal.h>
#include <unistd.h>

namespace playroom {

namespace {
// The handler only notes the first signal, for stopSignal() to report, and starts a one-shot timer
// whose SIGALRM ends a run that has not finished by then.
volatile sig_atomic_t caught = 0;
#ifndef __EMSCRIPTEN__
timer_t graceTimer{};
bool haveTimer = false;

// Reads the signal noted earlier, not SIGALRM, so a stop by SIGTERM (15) still exits with 143.
void onGraceOver(int) { _exit(128 + caught); }
#endif

void onSignal(int sig) {
  if (caught) _exit(128 + caught);  // a second signal: at once
  caught = sig;
#ifndef __EMSCRIPTEN__
  // timer_settime may be called in a signal handler; timer_create may not, hence made ahead.
  if (haveTimer) {
    itimerspec grace{};
    grace.it_value.tv_sec = kStopGraceMs / 1000;
    // tv_nsec must stay below a full second, hence the split: 600 ms gives 0 s and 600000000 ns.
    grace.it_value.tv_nsec = (kStopGraceMs % 1000) * 1000000L;
    timer_settime(graceTimer, 0, &grace, nullptr);
  }
#endif
}
}  // namespace

void catchStopSignals() {
#ifndef __EMSCRIPTEN__
  struct sigaction alarm {};
  alarm.sa_handler = onGraceOver;
  sigemptyset(&alarm.sa_mask);
  // Installed before the timer exists, since SIGALRM's default action would kill the process
  // without that exit code.
  sigaction(SIGALRM, &alarm, nullptr);
  sigevent ev{};
  ev.sigev_notify = SIGEV_SIGNAL;
  ev.sigev_signo = SIGALRM;
  haveTimer = timer_create(CLOCK_MONOTONIC, &ev, &graceTimer) == 0;
#endif
  struct sigaction sa {};
  sa.sa_handler = onSignal;
  sigemptyset(&sa.sa_mask);
  sa.sa_flags = SA_RESTART;
  sigaction(SIGINT, &sa, nullptr);
  sigaction(SIGTERM, &sa, nullptr);
}

int stopSignal() { return caught; }

}  // namespace playroom
