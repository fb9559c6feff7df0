// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/window/FrameWait.h"

#include <SDL.h>

#include <algorithm>
#include <thread>

namespace playroom {

bool urgentInputQueued() {
  auto any = [](Uint32 first, Uint32 last) {
    return SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, first, last) > 0;
  };
  return any(SDL_QUIT, SDL_QUIT) || any(SDL_KEYDOWN, SDL_TEXTINPUT) || any(SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP) ||
         any(SDL_FINGERDOWN, SDL_FINGERUP);
}

void waitForFrame(std::chrono::steady_clock::time_point next, std::chrono::steady_clock::time_point afterMotion) {
  using Clock = std::chrono::steady_clock;
  for (;;) {
    auto now = Clock::now();
    if (now >= next) return;
    int ms = static_cast<int>(std::chrono::ceil<std::chrono::milliseconds>(next - now).count());
    // Wakes when an event arrives (taking none: the frame's pump takes them in order).
    if (!SDL_WaitEventTimeout(nullptr, ms)) continue;
    if (urgentInputQueued()) return;
    // Only motion or window events are queued: the queue no longer holds the wait, so
    // the rest of the pause is a plain sleep.
    std::this_thread::sleep_until(std::min(next, afterMotion));
    return;
  }
}

}  // namespace playroom
