// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/audio/MixerLibrary.h"

#include "platform/services/SharedLibrary.h"

namespace playroom {

#ifdef __EMSCRIPTEN__
std::optional<MixerLibrary> loadMixerLibrary(const char*, std::string*) {
  return MixerLibrary{&Mix_OpenAudio, &Mix_AllocateChannels, &Mix_CloseAudio,
                      &Mix_FreeChunk, &Mix_HaltChannel,      &Mix_LoadWAV_RW,
                      &Mix_PlayChannelTimed, &Mix_Playing,   &Mix_Volume};
}
#else
std::optional<MixerLibrary> loadMixerLibrary(const char* file, std::string* error) {
  SharedLibrary library(file);
  MixerLibrary t{};
  bool bound = library.bind("Mix_OpenAudio", t.openAudio) && library.bind("Mix_AllocateChannels", t.allocateChannels) &&
               library.bind("Mix_CloseAudio", t.closeAudio) && library.bind("Mix_FreeChunk", t.freeChunk) &&
               library.bind("Mix_HaltChannel", t.haltChannel) && library.bind("Mix_LoadWAV_RW", t.loadWavRw) &&
               library.bind("Mix_PlayChannelTimed", t.playChannelTimed) && library.bind("Mix_Playing", t.playing) &&
               library.bind("Mix_Volume", t.volume);
  if (!bound) {
    if (error) *error = library.error();
    return std::nullopt;
  }
  library.keep();
  return t;
}
#endif

const MixerLibrary* mixerLibrary(std::string* error) { return loadedOnce(kMixerLibraryFile, &loadMixerLibrary, error); }

}  // namespace playroom
