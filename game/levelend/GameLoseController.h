#pragma once
// Least form of the level-lost popup: only its presence, during which the back key does nothing in a level.
#include "game/popups/LeastPopup.h"

namespace game {

class GameLoseController final : public LeastPopupOf<GameLoseController> {
public:
    const char* TypeName() const override { return "GameLoseController"; }
    // Set when the popup opens again after a failed ad pass: the loss was already counted and paid.
    static inline bool isReopenAfterAds = false;
};

}  // namespace game
