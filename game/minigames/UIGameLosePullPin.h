#pragma once
// Least form of the pull-pin lose popup: only its presence, while which the back key does nothing.
#include "game/popups/LeastPopup.h"

namespace game {

class UIGameLosePullPin final : public LeastPopupOf<UIGameLosePullPin> {
public:
    const char* TypeName() const override { return "UIGameLosePullPin"; }
};

}  // namespace game
