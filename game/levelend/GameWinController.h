#pragma once
// Least form of the level-won popup: only its presence, during which the back key does nothing in a level.
#include "game/popups/LeastPopup.h"

namespace game {

class GameWinController final : public LeastPopupOf<GameWinController> {
public:
    const char* TypeName() const override { return "GameWinController"; }
};

}  // namespace game
