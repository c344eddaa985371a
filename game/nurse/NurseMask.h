#pragma once
// The sprite mask that follows the nurse's head, chosen by the player's head outfit. On the nurse.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/scene2d/SpriteRenderer.h"

namespace game {

class NurseMask final : public engine::ComponentOf<NurseMask> {
public:
    const char* TypeName() const override { return "NurseMask"; }

    std::vector<engine::Sprite> sprMask;
    engine::Handle<engine::SpriteRenderer> spriteMask;

    // Entry `head` of the sprites, the first one when `head` is out of range.
    void LoadMask(int head);
};

}  // namespace game
