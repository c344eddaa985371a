// Lets scene templates place the sound service with its clip lists.
#include "engine/fields/TypeRegistry.h"
#include "game/audio/AudioManager.h"

namespace game {
namespace {

bool RegisterAudioManager() {
    engine::TypeRegistry::Register<AudioManager>("AudioManager")
        .Field("musicMapAndGameplay", &AudioManager::musicMapAndGameplay)
        .Field("clipBasic", &AudioManager::clipBasic)
        .Field("audioParent", &AudioManager::audioParent)
        .Field("objSound", &AudioManager::objSound);
    return true;
}

const bool kRegistered = RegisterAudioManager();

}  // namespace
}  // namespace game
