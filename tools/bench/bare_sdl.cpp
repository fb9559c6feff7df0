// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick for start-up: a bare SDL2 program that opens a 1280x800 window with
// SDL's software renderer, draws one frame and idles until closed.
// With --redraw it draws and shows a whole new frame every 1/60 s instead, the
// yardstick for the cost of a changed frame; with PLAYROOM_STARTUP_TRACE set it says
// once a second how many frames it drew, as Playroom does.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv) {
  bool redraw = argc > 1 && std::strcmp(argv[1], "--redraw") == 0;
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Window* w = SDL_CreateWindow("bare", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 1280, 800, 0);
  SDL_Renderer* r = w ? SDL_CreateRenderer(w, -1, SDL_RENDERER_SOFTWARE) : nullptr;
  if (!r) return 1;
  SDL_SetRenderDrawColor(r, 90, 180, 255, 255);
  SDL_RenderClear(r);
  SDL_RenderPresent(r);
  SDL_Event e;
  if (redraw) {
    bool trace = std::getenv("PLAYROOM_STARTUP_TRACE") != nullptr;
    Uint64 t0 = SDL_GetTicks64(), nextTrace = t0, frames = 1;
    for (bool running = true; running;) {
      Uint64 start = SDL_GetTicks64();
      while (SDL_PollEvent(&e))
        if (e.type == SDL_QUIT) running = false;
      SDL_SetRenderDrawColor(r, 90, static_cast<Uint8>(frames), 255, 255);
      SDL_RenderClear(r);
      SDL_RenderPresent(r);
      ++frames;
      if (trace && start >= nextTrace) {
        nextTrace = start + 1000;
        std::fprintf(stderr, "startup %7.2f ms  frames drawn %llu\n", double(start - t0),
                     static_cast<unsigned long long>(frames));
      }
      Uint64 spent = SDL_GetTicks64() - start;
      if (spent < 16) SDL_Delay(static_cast<Uint32>(16 - spent));
    }
  } else {
    // Then idle like a menu until closed: the settled memory and idle CPU are read meanwhile.
    while (SDL_WaitEvent(&e) && e.type != SDL_QUIT) {
    }
  }
  SDL_DestroyRenderer(r);
  SDL_DestroyWindow(w);
  SDL_Quit();
  return 0;
}
