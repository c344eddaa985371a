/*
 * Binds the mixer functions from the shared library on the first call and hands out that same
 * table afterwards, so a failed load is not retried.
 */
#include "engine/audio/Mixer.h"

#include "engine/core/SharedLibrary.h"

namespace engine {

const MixerApi& Mixer() {
    static const MixerApi api = [] {
        // Static, so the library object outlives this lambda along with the pointers bound from
        // it.
        static const SharedLibrary library("libSDL2_mixer-2.0.so.0");
        MixerApi a;
        if (!library.ok()) return a;
        // The chain stops at the first name that fails to bind, leaving ok false and the later
        // pointers null.
        a.ok = library.Bind(a.OpenAudio, "Mix_OpenAudio") && library.Bind(a.CloseAudio, "Mix_CloseAudio") &&
               library.Bind(a.AllocateChannels, "Mix_AllocateChannels") &&
               library.Bind(a.QuerySpec, "Mix_QuerySpec") && library.Bind(a.LoadWAV, "Mix_LoadWAV") &&
               library.Bind(a.FreeChunk, "Mix_FreeChunk") && library.Bind(a.PlayChannel, "Mix_PlayChannel") &&
               library.Bind(a.HaltChannel, "Mix_HaltChannel") && library.Bind(a.Pause, "Mix_Pause") &&
               library.Bind(a.Resume, "Mix_Resume") && library.Bind(a.Volume, "Mix_Volume") &&
               library.Bind(a.Playing, "Mix_Playing");
        return a;
    }();
    return api;
}

}  // namespace engine
