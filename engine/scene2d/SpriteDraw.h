#pragma once
// Engine-internal: a sprite renderer's geometry, for the world renderer that keeps it between frames.
#include "engine/render/DrawList.h"
#include "engine/render/ScreenView.h"

namespace engine {
class SpriteRenderer;
}

namespace engine::detail {

// Appends the sprite as `view` shows it to an empty item (key and clip untouched); false when it
// draws nothing.
bool AppendSprite(DrawItem& item, const SpriteRenderer& renderer, const ScreenView& view);
// The same, for a caller that knows whether the sprite has an image (see Sprite::HasImage).
bool AppendSprite(DrawItem& item, const SpriteRenderer& renderer, const ScreenView& view, bool hasImage);

}  // namespace engine::detail
