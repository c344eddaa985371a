#pragma once
// Least form of the gold-pass reward popup: the pack row and pack number its opener hands it.
#include "game/popups/LeastPopup.h"
#include "game/store/StoreItemData.h"

namespace game {

class RewardSSPController final : public LeastPopupOf<RewardSSPController> {
public:
    const char* TypeName() const override { return "RewardSSPController"; }
    StoreItemData data;
    int idPack = 0;
};

}  // namespace game
