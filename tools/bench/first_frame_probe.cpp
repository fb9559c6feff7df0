// SPDX-License-Identifier: GPL-3.0-or-later
// Preloaded into a program under measurement: at its first presented frame (SDL2's
// SDL_RenderPresent or SDL_UpdateWindowSurface, SDL 1.2's SDL_Flip or SDL_UpdateRect,
// or a GL buffer swap) it writes the time since launch and the peak memory so far to
// $FIRST_FRAME_OUT and ends the process. Every program is measured the same way.
// With FIRST_FRAME_SETTLE_MS=T the process runs on: T ms after launch the peak memory is
// read instead (the settled menu, not the first present), with the CPU time spent in the
// second before it (the idle menu), and then the process ends.
#include <dlfcn.h>
#include <pthread.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace {
long peakKiB() {
  FILE* f = std::fopen("/proc/self/status", "r");
  if (!f) return -1;
  char line[256];
  long kib = -1;
  while (std::fgets(line, sizeof line, f))
    if (std::strncmp(line, "VmHWM:", 6) == 0) kib = std::atol(line + 6);
  std::fclose(f);
  return kib;
}

double sinceLaunchMs() {
  timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  const char* t0 = std::getenv("FIRST_FRAME_T0_NS");
  return t0 ? ((now.tv_sec * 1e9 + now.tv_nsec) - std::atof(t0)) / 1e6 : -1;
}

double cpuMs() {
  timespec t;
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

void sleepMs(double ms) {
  if (ms <= 0) return;
  timespec d{static_cast<time_t>(ms / 1000), static_cast<long>(std::fmod(ms, 1000.0) * 1e6)};
  nanosleep(&d, nullptr);
}

double firstFrameMs = -1;

void write(double ms, long kib, double idleCpuPercent) {
  if (const char* out = std::getenv("FIRST_FRAME_OUT"))
    if (FILE* f = std::fopen(out, "w")) {
      std::fprintf(f, "%.2f %ld %.3f\n", ms, kib, idleCpuPercent);
      std::fclose(f);
    }
}

void* settle(void*) {
  double until = std::atof(std::getenv("FIRST_FRAME_SETTLE_MS"));
  sleepMs(until - 1000 - sinceLaunchMs());
  double cpu0 = cpuMs(), t0 = sinceLaunchMs();
  sleepMs(until - t0);
  double idle = 100 * (cpuMs() - cpu0) / (sinceLaunchMs() - t0);
  write(firstFrameMs, peakKiB(), idle);
  _exit(0);
}

void report() {
  if (firstFrameMs >= 0) return;
  double ms = sinceLaunchMs();
  // FIRST_FRAME_SMAPS=FILE keeps the memory map at that moment, to see where memory goes.
  if (const char* maps = std::getenv("FIRST_FRAME_SMAPS")) {
    FILE* in = std::fopen("/proc/self/smaps", "r");
    FILE* out = std::fopen(maps, "w");
    char buf[4096];
    size_t n;
    while (in && out && (n = std::fread(buf, 1, sizeof buf, in)) > 0) std::fwrite(buf, 1, n, out);
    if (in) std::fclose(in);
    if (out) std::fclose(out);
  }
  firstFrameMs = ms;
  write(ms, peakKiB(), -1);
  if (!std::getenv("FIRST_FRAME_SETTLE_MS")) _exit(0);
  pthread_t t;
  if (pthread_create(&t, nullptr, settle, nullptr) != 0) _exit(0);
}

template <class Fn>
Fn next(const char* name) {
  return reinterpret_cast<Fn>(dlsym(RTLD_NEXT, name));
}
}  // namespace

extern "C" {
void SDL_RenderPresent(void* renderer) {
  static auto real = next<void (*)(void*)>("SDL_RenderPresent");
  if (real) real(renderer);
  report();
}
int SDL_UpdateWindowSurface(void* window) {
  static auto real = next<int (*)(void*)>("SDL_UpdateWindowSurface");
  int r = real ? real(window) : -1;
  report();
  return r;
}
int SDL_Flip(void* screen) {
  static auto real = next<int (*)(void*)>("SDL_Flip");
  int r = real ? real(screen) : -1;
  report();
  return r;
}
void SDL_UpdateRect(void* screen, int x, int y, unsigned w, unsigned h) {
  static auto real = next<void (*)(void*, int, int, unsigned, unsigned)>("SDL_UpdateRect");
  if (real) real(screen, x, y, w, h);
  report();
}
void SDL_GL_SwapWindow(void* window) {
  static auto real = next<void (*)(void*)>("SDL_GL_SwapWindow");
  if (real) real(window);
  report();
}
}
