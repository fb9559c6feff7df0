#pragma once
// The SDL_mixer calls the game uses, reached through pointers so that the library can
// be opened when the first sound plays (see LazyLibrary.h).
#include <SDL.h>
#include <SDL_mixer.h>

namespace playroom {

struct MixerApi {
  int (*OpenAudio)(int, Uint16, int, int) = nullptr;
  void (*CloseAudio)() = nullptr;
  int (*AllocateChannels)(int) = nullptr;
  Mix_Chunk* (*LoadWAV_RW)(SDL_RWops*, int) = nullptr;
  void (*FreeChunk)(Mix_Chunk*) = nullptr;
  int (*Playing)(int) = nullptr;
  int (*Volume)(int, int) = nullptr;
  int (*PlayChannelTimed)(int, Mix_Chunk*, int, int) = nullptr;
  int (*HaltChannel)(int) = nullptr;

  // The shared instance, or null when SDL_mixer cannot be loaded.
  static const MixerApi* get();
};

}  // namespace playroom
