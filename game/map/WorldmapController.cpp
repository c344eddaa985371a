/*
 * Passes the map id to the listeners first and asks for the music afterwards; without a listener a
 * call leaves the current music alone.
 */
#include "game/map/WorldmapController.h"

#include "engine/fields/TypeRegistry.h"
#include "game/audio/AudioManager.h"
#include "game/audio/Sound.h"

namespace game {

void WorldmapController::RaiseMapChangeEvent(int mapId) {
    if (onMapChangeEvent.Empty()) return;
    onMapChangeEvent.Raise(mapId);
    Sound(&AudioManager::PlayMusicMap);
}

namespace {
const bool kRegistered = [] {
    engine::TypeRegistry::Register<WorldmapController>("WorldmapController");
    return true;
}();
}  // namespace

}  // namespace game
