#pragma once
// Least form of the minigame win screen: only its presence, while which the back key does nothing.
#include "game/popups/LeastPopup.h"

namespace game {

class WinMiniGameController final : public LeastPopupOf<WinMiniGameController> {
public:
    const char* TypeName() const override { return "WinMiniGameController"; }
};

}  // namespace game
