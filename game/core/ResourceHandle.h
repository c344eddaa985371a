#pragma once
// Keeps the upgrade screen's sprite atlas loaded while the manager lives: the scene that places the
// manager sets `UIUpgrade`. A persistent manager; no clock.
#include <memory>

#include "engine/render/SpriteAtlas.h"
#include "game/core/SingletonPersistent.h"

namespace game {

class ResourceHandle final : public SingletonPersistent<ResourceHandle> {
public:
    const char* TypeName() const override { return "ResourceHandle"; }

    std::shared_ptr<const engine::SpriteAtlas> UIUpgrade;
};

}  // namespace game
