// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/audio/MixerAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace playroom {

MixerAudio::~MixerAudio() {
  if (open_) {
    Mix_HaltChannel(-1);
    for (auto& [file, chunk] : chunks_)
      if (chunk) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
  }
  if (startedAudio_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool MixerAudio::open() {
  if (tried_) return open_;
  tried_ = true;
  if (!SDL_WasInit(SDL_INIT_AUDIO)) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      std::fprintf(stderr, "playroom: no sound: %s\n", SDL_GetError());
      return false;
    }
    startedAudio_ = true;
  }
  // A small buffer keeps the sound of a tap close to the tap.
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 512) != 0) {
    std::fprintf(stderr, "playroom: no sound: %s\n", SDL_GetError());
    return false;
  }
  Mix_AllocateChannels(kChannels);
  open_ = true;
  return true;
}

void MixerAudio::play(const std::string& clipFile, float volume) {
  if (!open()) return;
  auto it = chunks_.find(clipFile);
  if (it == chunks_.end()) {
    Mix_Chunk* c = Mix_LoadWAV_RW(SDL_RWFromFile(clipFile.c_str(), "rb"), 1);
    if (!c) std::fprintf(stderr, "playroom: cannot read sound %s: %s\n", clipFile.c_str(), SDL_GetError());
    it = chunks_.emplace(clipFile, c).first;
  }
  if (!it->second) return;
  // The volume goes on a free channel before the sound starts there, so no first
  // samples sound at another clip's volume.
  int channel = 0;
  while (channel < kChannels && Mix_Playing(channel)) ++channel;
  if (channel == kChannels) return;  // every channel busy: this sound is skipped
  Mix_Volume(channel, static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
  Mix_PlayChannelTimed(channel, it->second, 0, -1);
}

}  // namespace playroom
