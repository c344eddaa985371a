/*
 * Resolves a clip name to a cached record with its length and, while a device is open, its decoded
 * chunk. A miss in Get first tries to open the device, then probes the file extensions in order
 * and keeps the outcome, failures included, so a missing file is not searched for again until
 * Clear. Clear destroys the records, and the generation number tells holders of old pointers to
 * ask again.
 */
#include "engine/audio/AudioClip.h"

#include <SDL.h>

#include <filesystem>
#include <map>

#include "engine/audio/Audio.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

constexpr const char* kCategory = "Audio";
constexpr const char* kExtensions[] = {".wav", ".ogg", ".mp3"};

std::uint64_t generation = 0;

std::map<std::string, AudioClip, std::less<>>& Cache() {
    // Never deleted, so it stays usable while other statics are destroyed at exit. Map nodes do
    // not move, so pointers from Get survive later inserts.
    static auto* cache = new std::map<std::string, AudioClip, std::less<>>;
    return *cache;
}

// Clip names come from data tables: keep them inside the clip folder.
bool SafeName(std::string_view name) {
    // Subfolders are allowed: "ui/click" passes, "ui/../click" is refused below, and "a..b" passes
    // because only a whole part equal to ".." counts.
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string_view::npos) return false;
    for (const auto& part : std::filesystem::path(name))
        if (part == "..") return false;
    return true;
}

float ChunkSeconds(const Mix_Chunk* chunk) {
    int freq = 0, channels = 0;
    Uint16 format = 0;
    if (!Mixer().QuerySpec(&freq, &format, &channels) || freq <= 0 || channels <= 0) return 0;
    const int bytes = SDL_AUDIO_BITSIZE(format) / 8;
    // The mixer converts chunks to the device format on loading, so the device's numbers apply,
    // not the file's: at 44100 Hz, 16-bit stereo, 352800 bytes / (44100 * 2 * 2) = 2 seconds.
    return static_cast<float>(chunk->alen) / static_cast<float>(freq * channels * bytes);
}

// Without a device only WAV headers can be read; the length is what the bookkeeping needs.
float WavSeconds(const std::string& path) {
    SDL_AudioSpec spec;
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(path.c_str(), &spec, &buffer, &length)) return 0;
    SDL_FreeWAV(buffer);
    const int bytes = SDL_AUDIO_BITSIZE(spec.format) / 8;
    if (spec.freq <= 0 || spec.channels == 0 || bytes == 0) return 0;
    return static_cast<float>(length) / static_cast<float>(spec.freq * spec.channels * bytes);
}

void Load(AudioClip& clip) {
    if (!SafeName(clip.name)) {
        ENGINE_LOG_WARNING(kCategory, "refused clip name '{}'", clip.name);
        return;
    }
    const bool audible = Audio::IsAudible();
    for (const char* ext : kExtensions) {
        std::string path = Audio::ClipFolder() + "/" + clip.name + ext;
        std::error_code ec;
        if (!std::filesystem::is_regular_file(path, ec)) continue;
        clip.found = true;
        if (audible) {
            clip.chunk = Mixer().LoadWAV(path.c_str());
            if (clip.chunk) {
                clip.length = ChunkSeconds(clip.chunk);
                return;
            }
            ENGINE_LOG_WARNING(kCategory, "clip '{}' unreadable: {}", clip.name, SDL_GetError());
        }
        // Also reached when the mixer could not load the file: the chunk stays null, and the first
        // file found ends the search either way.
        clip.length = std::string_view(ext) == ".wav" ? WavSeconds(path) : 0;
        return;
    }
    ENGINE_LOG_WARNING(kCategory, "clip '{}' not found in {}", clip.name, Audio::ClipFolder());
}

}  // namespace

const AudioClip* AudioClips::Get(std::string_view name) {
    auto& cache = Cache();
    if (auto it = cache.find(name); it != cache.end()) return &it->second;
    // Must come before the insert: opening the device may clear the cache, which would leave the
    // reference below dangling.
    Audio::EnsureOpen();
    AudioClip& clip = cache[std::string(name)];
    clip.name = std::string(name);
    Load(clip);
    return &clip;
}

void AudioClips::Clear() {
    for (auto& [name, clip] : Cache())
        if (clip.chunk) Mixer().FreeChunk(clip.chunk);
    Cache().clear();
    ++generation;
}

std::uint64_t AudioClips::Generation() { return generation; }

}  // namespace engine
