#pragma once
// Least form of the pull-pin win popup: only its presence, while which the back key does nothing.
#include "game/popups/LeastPopup.h"

namespace game {

class UIGameWinPullPin final : public LeastPopupOf<UIGameWinPullPin> {
public:
    const char* TypeName() const override { return "UIGameWinPullPin"; }
};

}  // namespace game
