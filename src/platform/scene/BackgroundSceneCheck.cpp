// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/scene/BackgroundSceneCheck.h"

#include <SDL.h>

#include "platform/core/Scene.h"

namespace playroom {

BackgroundSceneCheck::BackgroundSceneCheck(const ScriptRegistry& registry, const EngineConfig& config)
    : engine_(registry, config, ads_, audio_) {
#ifndef __EMSCRIPTEN__
  // Started in the body rather than the initializer list, so engine_, built_ and failed_ exist
  // before the thread touches them.
  thread_ = std::thread([this] {
    try {
      built_ = engine_.checkAllScenes();
    } catch (...) {
      // An exception leaving a thread's function would end the process, so it is kept for wait()
      // to rethrow.
      failed_ = std::current_exception();
    }
    SDL_TLSCleanup();  // SDL keeps per-thread data (its error text) it frees only this way
  });
#endif
}

BackgroundSceneCheck::~BackgroundSceneCheck() {
#ifndef __EMSCRIPTEN__
  // Destroying a joinable std::thread terminates the program, and the check still uses engine_
  // until it ends.
  if (thread_.joinable()) thread_.join();
#endif
}

void BackgroundSceneCheck::wait() {
#ifdef __EMSCRIPTEN__
  if (!done_) {
    done_ = true;
    try {
      built_ = engine_.checkAllScenes();
    } catch (...) {
      failed_ = std::current_exception();
    }
  }
#else
  if (thread_.joinable()) thread_.join();
#endif
  built_.clear();
  // The exchange empties failed_, so a second wait() does not throw the same fault again.
  if (std::exception_ptr f = std::exchange(failed_, nullptr)) std::rethrow_exception(f);
}

}  // namespace playroom
