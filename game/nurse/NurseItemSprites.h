#pragma once
// Where the nurse's tray takes the images of picked items. The patient spawner holds the item sprite
// lists; until it is in the level, the list is empty and an item shows no image.
#include <vector>

#include "engine/render/Sprite.h"

namespace game {

class NurseItemSprites {
public:
    static const std::vector<engine::Sprite>& Service() {
        static const std::vector<engine::Sprite> none;
        return none;
    }
};

}  // namespace game
