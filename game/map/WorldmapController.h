#pragma once
// Carries the world-map change event; raising it with listeners registered starts the map music.
// A lazy singleton (created on a new object the first time it is asked for); the event is static.
// Main thread only.
#include "game/core/MulticastEvent.h"
#include "game/core/Singleton.h"

namespace game {

class WorldmapController final : public Singleton<WorldmapController> {
public:
    const char* TypeName() const override { return "WorldmapController"; }

    using OnMapChange = Delegate<int>;
    static inline MulticastEvent<int> onMapChangeEvent;

    // Calls the listeners with mapId, then starts the map music; nothing without a listener.
    static void RaiseMapChangeEvent(int mapId);
};

}  // namespace game
