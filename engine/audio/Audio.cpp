/*
 * Keeps one process-wide record of the output device, the mixer channels in use and the sources
 * being played. A source that starts is tracked here, which also connects Tick to the world's late
 * frame; Tick then advances the tracked sources, and one that stops gives back its channel and
 * leaves the list. Without a device no channel is handed out, yet tracking and time go on.
 */
#include "engine/audio/Audio.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioTypes.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/io/Files.h"

namespace engine {

namespace {

constexpr const char* kCategory = "Audio";
constexpr int kFirstChannels = 16;

struct AudioState {
    float master = 1;
    std::optional<std::string> folder;
    bool open = false;
    // Stays set after a failed or closed device, so EnsureOpen tries only once until Reset.
    bool triedOpen = false;
    bool forcedSilent = false;
    // Indexed by mixer channel number.
    std::vector<bool> channelUsed;
    std::vector<AudioSource*> playing;  // tracked sources unregister before they die
    std::vector<AudioSource*> ticking;  // storage for Tick's copy of `playing`, kept between frames
    ConnectionId hook = 0;
};

// Never deleted, so a source destroyed during static teardown can still release its channel and
// untrack itself.
AudioState& S() {
    static auto* state = new AudioState;
    return *state;
}

}  // namespace

// Sources stay tracked with channel -1, so their time runs on without sound. Channels halt before
// the clips are freed, and the clips go before the mixer that allocated them closes.
void Audio::CloseDevice() {
    AudioState& s = S();
    for (AudioSource* source : s.playing) source->channel_ = -1;
    if (s.open) {
        Mixer().HaltChannel(-1);
        AudioClips::Clear();
        Mixer().CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    } else {
        AudioClips::Clear();
    }
    s.open = false;
    s.channelUsed.clear();
}

float Audio::masterVolume() { return S().master; }

void Audio::SetMasterVolume(float volume) {
    // std::clamp would let a NaN through, so any non-finite volume becomes 1 first.
    S().master = std::clamp(std::isfinite(volume) ? volume : 1.f, 0.f, 1.f);
    for (AudioSource* source : S().playing) source->ApplyVolume();
}

std::string Audio::ClipFolder() {
    return S().folder ? *S().folder : Files::Combine(Resources::Root(), "Audio");
}

void Audio::SetClipFolder(std::string folder) {
    S().folder = std::move(folder);
    // Moves the clip generation, so sources drop their kept record and look the name up again.
    AudioClips::Clear();
}

bool Audio::IsAudible() { return S().open; }

void Audio::UseSilentOutput() {
    CloseDevice();
    S().forcedSilent = true;
}

int Audio::PlayingCount() {
    const auto& p = S().playing;
    // Paused sources are still in the list, so its size would count too many.
    return static_cast<int>(std::count_if(p.begin(), p.end(), [](AudioSource* s) { return s->isPlaying(); }));
}

void Audio::Reset() {
    // A copy, because Stop untracks the source and so erases from the list being walked.
    std::vector<AudioSource*> sources = S().playing;
    for (AudioSource* source : sources) source->Stop();
    CloseDevice();
    // Must come before the state is replaced, which forgets the connection's id.
    World::hooks().lateFrame.Disconnect(S().hook);
    S() = AudioState{};
}

bool Audio::EnsureOpen() {
    AudioState& s = S();
    if (s.open) return true;
    if (s.forcedSilent || s.triedOpen) return false;
    s.triedOpen = true;
    if (!Mixer().ok) {
        ENGINE_LOG_WARNING(kCategory, "no sound mixer library; running silent");
        return false;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) < 0) {
        ENGINE_LOG_WARNING(kCategory, "no audio ({}); running silent", SDL_GetError());
        return false;
    }
    if (Mixer().OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) < 0) {
        ENGINE_LOG_WARNING(kCategory, "audio device did not open ({}); running silent", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    s.open = true;
    s.channelUsed.assign(static_cast<std::size_t>(Mixer().AllocateChannels(kFirstChannels)), false);
    return true;
}

int Audio::AcquireChannel() {
    AudioState& s = S();
    if (!s.open) return -1;
    auto it = std::find(s.channelUsed.begin(), s.channelUsed.end(), false);
    if (it == s.channelUsed.end()) {
        // With all 16 channels taken this asks for 32, and the search then finds channel 16. If
        // the mixer grants no more, the caller gets -1 and plays on unheard.
        int more = std::max(kFirstChannels, static_cast<int>(s.channelUsed.size()) * 2);
        s.channelUsed.resize(static_cast<std::size_t>(Mixer().AllocateChannels(more)), false);
        it = std::find(s.channelUsed.begin(), s.channelUsed.end(), false);
        if (it == s.channelUsed.end()) return -1;
    }
    *it = true;
    return static_cast<int>(it - s.channelUsed.begin());
}

void Audio::ReleaseChannel(int channel) {
    AudioState& s = S();
    // A source without a channel passes -1 and ends here.
    if (channel < 0 || channel >= static_cast<int>(s.channelUsed.size())) return;
    if (s.open) Mixer().HaltChannel(channel);
    s.channelUsed[static_cast<std::size_t>(channel)] = false;
}

void Audio::Track(AudioSource* source) {
    RegisterAudioTypes();  // anchors the registration in any binary that plays sound
    AudioState& s = S();
    // A second entry would advance the source twice a frame.
    if (std::find(s.playing.begin(), s.playing.end(), source) == s.playing.end()) s.playing.push_back(source);
    auto& signal = World::hooks().lateFrame;
    // A kept id is stale once the signal has been emptied, so Tick is then connected again.
    if (s.hook != 0 && !signal.Empty()) return;
    s.hook = signal.Connect([] { Tick(Time::unscaledDeltaTime()); });
}

void Audio::Untrack(AudioSource* source) { std::erase(S().playing, source); }

void Audio::Tick(float realSeconds) {
    // Taken out while in use, so a Tick inside a source's advance works on a copy of its own.
    std::vector<AudioSource*> sources = std::move(S().ticking);
    sources.assign(S().playing.begin(), S().playing.end());
    // An earlier Advance may have untracked or destroyed a later source. Only the pointer is
    // compared before it is used; a source tracked during the pass waits for the next Tick.
    for (AudioSource* source : sources)
        if (std::find(S().playing.begin(), S().playing.end(), source) != S().playing.end())
            source->Advance(realSeconds);
    sources.clear();
    S().ticking = std::move(sources);
}

}  // namespace engine
