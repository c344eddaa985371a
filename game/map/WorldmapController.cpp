#include "game/map/WorldmapController.h"

#include "engine/fields/TypeRegistry.h"
#include "game/audio/AudioManager.h"

namespace game {

void WorldmapController::RaiseMapChangeEvent(int mapId) {
    if (onMapChangeEvent.Empty()) return;
    onMapChangeEvent.Raise(mapId);
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayMusicMap();
}

namespace {
const bool kRegistered = [] {
    engine::TypeRegistry::Register<WorldmapController>("WorldmapController");
    return true;
}();
}  // namespace

}  // namespace game
