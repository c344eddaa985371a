/*
 * Shows the mask sprite for a head index; without a renderer or any sprites it changes nothing.
 */
#include "game/nurse/NurseMask.h"

namespace game {

void NurseMask::LoadMask(int head) {
    engine::SpriteRenderer* mask = spriteMask.Get();
    if (!mask || sprMask.empty()) return;
    mask->SetSprite(head >= 0 && head < static_cast<int>(sprMask.size()) ? sprMask[head] : sprMask.front());
}

}  // namespace game
