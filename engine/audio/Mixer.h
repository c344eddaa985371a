#pragma once
// The sound mixer's functions, from a library opened when the audio device is first opened: a run that
// plays nothing never loads it, nor its codecs.
#include <SDL_mixer.h>

namespace engine {

struct MixerApi {
    bool ok = false;  // every function below was found
    decltype(&::Mix_OpenAudio) OpenAudio = nullptr;
    decltype(&::Mix_CloseAudio) CloseAudio = nullptr;
    decltype(&::Mix_AllocateChannels) AllocateChannels = nullptr;
    decltype(&::Mix_QuerySpec) QuerySpec = nullptr;
    decltype(&::Mix_LoadWAV) LoadWAV = nullptr;
    decltype(&::Mix_FreeChunk) FreeChunk = nullptr;
    decltype(&::Mix_PlayChannel) PlayChannel = nullptr;
    decltype(&::Mix_HaltChannel) HaltChannel = nullptr;
    decltype(&::Mix_Pause) Pause = nullptr;
    decltype(&::Mix_Resume) Resume = nullptr;
    decltype(&::Mix_Volume) Volume = nullptr;
    decltype(&::Mix_Playing) Playing = nullptr;
};

// Loaded on the first call. Callers other than the device's opening run only while it is open, so
// they may call through it unchecked.
const MixerApi& Mixer();

}  // namespace engine
