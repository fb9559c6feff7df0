// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// SDL_mixer's functions that the game calls, reached through this table. On the
// desktop the library is opened on first use, after the first frame: it pulls in
// dozens of codec libraries that would otherwise all be mapped before main. The
// browser build links it, and the table points at the linked functions.
#include <SDL_mixer.h>

#include <optional>
#include <string>

namespace playroom {

struct MixerLibrary {
  decltype(&Mix_OpenAudio) openAudio;
  decltype(&Mix_AllocateChannels) allocateChannels;
  decltype(&Mix_CloseAudio) closeAudio;
  decltype(&Mix_FreeChunk) freeChunk;
  decltype(&Mix_HaltChannel) haltChannel;
  decltype(&Mix_LoadWAV_RW) loadWavRw;
  decltype(&Mix_PlayChannelTimed) playChannelTimed;
  decltype(&Mix_Playing) playing;
  decltype(&Mix_Volume) volume;
};

// The system's SDL_mixer.
inline constexpr const char* kMixerLibraryFile = "libSDL2_mixer-2.0.so.0";

// The table from the named library file, which stays loaded; nullopt, with the reason
// in error, when the file cannot be opened or lacks one of the functions.
std::optional<MixerLibrary> loadMixerLibrary(const char* file, std::string* error);
// The system's table, loaded on the first call from any thread and kept; null, with
// the same reason on every call, when it cannot be loaded.
const MixerLibrary* mixerLibrary(std::string* error = nullptr);

}  // namespace playroom
