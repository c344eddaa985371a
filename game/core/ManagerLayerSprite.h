#pragma once
// Moves the sprite renderer set in the scene to a sorting layer and order (the bed's cleaning effect
// draws above the bed this way). Owned by its object; no clock.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class ManagerLayerSprite : public engine::ComponentOf<ManagerLayerSprite> {
public:
    const char* TypeName() const override { return "ManagerLayerSprite"; }

    engine::Handle<engine::SpriteRenderer> _sprRen;

    // Does nothing while no renderer is set.
    void SetLayer(const std::string& layerName, int order);
};

}  // namespace game
