#pragma once
// The sound service's shared state: playing or paused, and its own copy of the game configuration
// whose volumes are the defaults of the four volume settings. The volumes themselves live in the
// common store, so they are saved and synchronised with the rest of the player's settings. Static;
// main thread only.
#include "game/core/TableGameConfig.h"

namespace game {

enum class AudioState { Playing = 0, Pause = 1 };

class AudioConstant {
public:
    static constexpr const char* kMusicVolume = "music_volume";
    static constexpr const char* kMusicVolumeFix = "music_volume_fix";
    static constexpr const char* kSoundVolume = "sound_volume";
    static constexpr const char* kSoundVolumeFix = "sound_volume_fix";

    static inline AudioState audioState = AudioState::Playing;
    static inline TableGameConfig tableGameConfig;

    // Reads the game configuration; an unreadable table leaves the previous copy (logged).
    static void LoadLocalConfig();

    // Read with the configuration's volume as default (the first read stores it). Without a data
    // manager the default is answered and nothing is stored.
    static float GetMusicVolume();
    static float GetMusicVolumeFix();
    static float GetSoundVolume();
    static float GetSoundVolumeFix();
    static void SetMusicVolume(float volume);
    static void SetMusicVolumeFix(float volume);
    static void SetSoundVolume(float volume);
    static void SetSoundVolumeFix(float volume);

    static void SetAudioState(AudioState state) { audioState = state; }

    // Forgets the loaded configuration (tests).
    static void Reset();

private:
    static const TableGameConfig& Config();
    static float Read(const char* key, float defaultValue);
    static void Write(const char* key, float volume);
    static inline bool loaded_ = false;
};

}  // namespace game
