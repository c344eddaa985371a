/*
 * Resolves the renderer handle once per call, then sets layer and order together, or neither when
 * it is absent.
 */
#include "game/core/ManagerLayerSprite.h"

#include "engine/scene2d/SpriteRenderer.h"

namespace game {

void ManagerLayerSprite::SetLayer(const std::string& layerName, int order) {
    engine::SpriteRenderer* renderer = _sprRen.Get();
    if (!renderer) return;
    renderer->SetSortingLayerName(layerName);
    renderer->SetSortingOrder(order);
}

}  // namespace game
