// Preloaded into a program under measurement: at its first presented frame (SDL2's
// SDL_RenderPresent or SDL_UpdateWindowSurface, SDL 1.2's SDL_Flip or SDL_UpdateRect,
// or a GL buffer swap) it writes the time since launch and the peak memory so far to
// $FIRST_FRAME_OUT and ends the process. Every program is measured the same way.
#include <dlfcn.h>
#include <unistd.h>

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

[[noreturn]] void report() {
  timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  const char* t0 = std::getenv("FIRST_FRAME_T0_NS");
  double ms = t0 ? ((now.tv_sec * 1e9 + now.tv_nsec) - std::atof(t0)) / 1e6 : -1;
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
  if (const char* out = std::getenv("FIRST_FRAME_OUT"))
    if (FILE* f = std::fopen(out, "w")) {
      std::fprintf(f, "%.2f %ld\n", ms, peakKiB());
      std::fclose(f);
    }
  _exit(0);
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
  if (real) real(window);
  report();
}
int SDL_Flip(void* screen) {
  static auto real = next<int (*)(void*)>("SDL_Flip");
  if (real) real(screen);
  report();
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
