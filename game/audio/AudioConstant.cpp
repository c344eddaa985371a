/*
 * Reads and writes the volume settings in the common data store, using the game configuration's
 * volumes as defaults. Config loads that configuration on first need, from the manager's copy when
 * there is one and from the local table otherwise.
 */
#include "game/audio/AudioConstant.h"

#include <exception>

#include "engine/core/Log.h"
#include "game/core/GameConfigManager.h"
#include "game/data/DataManager.h"

namespace game {

namespace {
constexpr const char* kCategory = "Audio";
}

void AudioConstant::LoadLocalConfig() {
    // The configuration manager has usually read the table already; the volumes take its copy.
    if (const GameConfigManager* manager = GameConfigManager::Instance(); manager && manager->IsLoaded()) {
        // This is a copy, so a later change in the manager's table shows only after another
        // LoadLocalConfig.
        tableGameConfig = manager->tableGameConfig;
        loaded_ = true;
        return;
    }
    try {
        tableGameConfig = TableGameConfig::LoadLocalCfg();
        loaded_ = true;
    } catch (const std::exception& e) {
        // loaded_ is left as it was, so after a failed first load the next volume read tries
        // again.
        engine::Log::Error(kCategory, std::string("game configuration for the volumes: ") + e.what());
    }
}

// Reading a volume before the service has started still needs the configuration's defaults.
const TableGameConfig& AudioConstant::Config() {
    if (!loaded_) LoadLocalConfig();
    return tableGameConfig;
}

float AudioConstant::Read(const char* key, float defaultValue) {
    DataModel* model = DataManager::GetDataModel();
    return model ? model->common.GetFloat(key, defaultValue) : defaultValue;
}

void AudioConstant::Write(const char* key, float volume) {
    if (DataModel* model = DataManager::GetDataModel()) model->common.SetFloat(key, volume);
}

// Config() runs before the store is asked, even when a volume is already saved. The plain and Fix
// settings share one configured default but are saved under separate keys.
float AudioConstant::GetMusicVolume() { return Read(kMusicVolume, Config().MusicVolume); }
float AudioConstant::GetMusicVolumeFix() { return Read(kMusicVolumeFix, Config().MusicVolume); }
float AudioConstant::GetSoundVolume() { return Read(kSoundVolume, Config().SoundVolume); }
float AudioConstant::GetSoundVolumeFix() { return Read(kSoundVolumeFix, Config().SoundVolume); }
void AudioConstant::SetMusicVolume(float volume) { Write(kMusicVolume, volume); }
void AudioConstant::SetMusicVolumeFix(float volume) { Write(kMusicVolumeFix, volume); }
void AudioConstant::SetSoundVolume(float volume) { Write(kSoundVolume, volume); }
void AudioConstant::SetSoundVolumeFix(float volume) { Write(kSoundVolumeFix, volume); }

void AudioConstant::Reset() {
    audioState = AudioState::Playing;
    tableGameConfig = TableGameConfig{};
    // Makes the next volume read load the configuration again.
    loaded_ = false;
}

}  // namespace game
