#pragma once
// Where the nurse's tray takes the images of picked items: the patient spawner's sprite lists. Without
// a spawner in the level the lists are empty and an item shows no image.
#include <vector>

#include "engine/render/Sprite.h"
#include "game/patients/CusController.h"

namespace game {

class NurseItemSprites {
public:
    static const std::vector<engine::Sprite>& Service() {
        if (const CusController* spawner = CusController::Instance()) return spawner->_SpritesService;
        return None();
    }

private:
    static const std::vector<engine::Sprite>& None() {
        static const std::vector<engine::Sprite> none;
        return none;
    }
};

}  // namespace game
