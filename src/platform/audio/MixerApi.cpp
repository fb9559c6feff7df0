/*
 * Fills one table of SDL_mixer function pointers on the first get() and returns the same answer
 * afterwards. The build flag decides whether the functions are looked up by name in a library or
 * taken from the linked one.
 */
#include "platform/audio/MixerApi.h"

#include "platform/services/LazyLibrary.h"

namespace playroom {

const MixerApi* MixerApi::get() {
  // The initializer runs once, even with several threads calling, and a null result is kept too,
  // so a failed load is not retried.
  static const MixerApi* api = [] () -> const MixerApi* {
    static MixerApi a;
#if PLAYROOM_LAZY_SDL_EXTRAS
    static LazyLibrary lib({"libSDL2_mixer-2.0.so.0", "libSDL2_mixer.so"});
    // The chain stops at the first function not found; returning null then keeps callers from a
    // half-filled table.
    bool ok = bind(lib, a.OpenAudio, "Mix_OpenAudio") && bind(lib, a.CloseAudio, "Mix_CloseAudio") &&
              bind(lib, a.AllocateChannels, "Mix_AllocateChannels") && bind(lib, a.LoadWAV_RW, "Mix_LoadWAV_RW") &&
              bind(lib, a.FreeChunk, "Mix_FreeChunk") && bind(lib, a.Playing, "Mix_Playing") &&
              bind(lib, a.Volume, "Mix_Volume") && bind(lib, a.PlayChannelTimed, "Mix_PlayChannelTimed") &&
              bind(lib, a.HaltChannel, "Mix_HaltChannel");
    return ok ? &a : nullptr;
#else
    // Filled by position, so this order must match the members of MixerApi.
    a = {&Mix_OpenAudio, &Mix_CloseAudio, &Mix_AllocateChannels, &Mix_LoadWAV_RW, &Mix_FreeChunk,
         &Mix_Playing,   &Mix_Volume,     &Mix_PlayChannelTimed, &Mix_HaltChannel};
    return &a;
#endif
  }();
  return api;
}

}  // namespace playroom
