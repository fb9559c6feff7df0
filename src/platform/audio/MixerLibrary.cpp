// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/audio/MixerLibrary.h"

#include "platform/services/SharedLibrary.h"

namespace playroom {

#ifdef __EMSCRIPTEN__
// Builds the SDL_mixer table in one of two ways: the browser build takes the addresses of linked
// functions and ignores both arguments, while the other build binds each name from the given file.
// mixerLibrary() puts a load-once step in front of either. The browser table is filled by
// position, so it must follow the member order of MixerLibrary.
std::optional<MixerLibrary> loadMixerLibrary(const char*, std::string*) {
  return MixerLibrary{&Mix_OpenAudio, &Mix_AllocateChannels, &Mix_CloseAudio,
                      &Mix_FreeChunk, &Mix_HaltChannel,      &Mix_LoadWAV_RW,
                      &Mix_PlayChannelTimed, &Mix_Playing,   &Mix_Volume};
}
#else
std::optional<MixerLibrary> loadMixerLibrary(const char* file, std::string* error) {
  return bindTable<MixerLibrary>(file, error, [](SharedLibrary& l, MixerLibrary& t) {
    // One missing function makes the whole chain false, so no partly bound table counts as loaded.
    // A function added to the struct needs a line here and in the browser table.
    return l.bind("Mix_OpenAudio", t.openAudio) && l.bind("Mix_AllocateChannels", t.allocateChannels) &&
           l.bind("Mix_CloseAudio", t.closeAudio) && l.bind("Mix_FreeChunk", t.freeChunk) &&
           l.bind("Mix_HaltChannel", t.haltChannel) && l.bind("Mix_LoadWAV_RW", t.loadWavRw) &&
           l.bind("Mix_PlayChannelTimed", t.playChannelTimed) && l.bind("Mix_Playing", t.playing) &&
           l.bind("Mix_Volume", t.volume);
  });
}
#endif

const MixerLibrary* mixerLibrary(std::string* error) { return loadedOnce(kMixerLibraryFile, &loadMixerLibrary, error); }

}  // namespace playroom
