#pragma once
// Least form of the purchase reward popup: only its presence, while which the back key waits.
#include "game/popups/LeastPopup.h"

namespace game {

class IAPRewardController final : public LeastPopupOf<IAPRewardController> {
public:
    const char* TypeName() const override { return "IAPRewardController"; }
};

}  // namespace game
