#include "platform/scene/BackgroundSceneCheck.h"

#include <SDL.h>

#include "platform/core/Scene.h"

namespace playroom {

BackgroundSceneCheck::BackgroundSceneCheck(const ScriptRegistry& registry, const EngineConfig& config)
    : engine_(registry, config, ads_, audio_) {
  thread_ = std::thread([this] {
    try {
      built_ = engine_.checkAllScenes();
    } catch (...) {
      failed_ = std::current_exception();
    }
    SDL_TLSCleanup();  // SDL keeps per-thread data (its error text) it frees only this way
  });
}

BackgroundSceneCheck::~BackgroundSceneCheck() {
  if (thread_.joinable()) thread_.join();
}

void BackgroundSceneCheck::wait() {
  if (thread_.joinable()) thread_.join();
  built_.clear();
  if (std::exception_ptr f = std::exchange(failed_, nullptr)) std::rethrow_exception(f);
}

}  // namespace playroom
