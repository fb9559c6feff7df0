// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick for start-up: a bare SDL2 program that opens a 1280x800 window with
// SDL's software renderer, draws one frame and idles until closed.
#include <SDL.h>

int main(int, char**) {
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Window* w = SDL_CreateWindow("bare", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 1280, 800, 0);
  SDL_Renderer* r = w ? SDL_CreateRenderer(w, -1, SDL_RENDERER_SOFTWARE) : nullptr;
  if (!r) return 1;
  SDL_SetRenderDrawColor(r, 90, 180, 255, 255);
  SDL_RenderClear(r);
  SDL_RenderPresent(r);
  // Then idle like a menu until closed: the settled memory and idle CPU are read meanwhile.
  SDL_Event e;
  while (SDL_WaitEvent(&e) && e.type != SDL_QUIT) {
  }
  SDL_DestroyRenderer(r);
  SDL_DestroyWindow(w);
  SDL_Quit();
  return 0;
}
