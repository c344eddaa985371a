#pragma once
// Least form of the generic reward box ("Moulds/UI/Map/UIRewardBox"): it shows its title term and the
// number of rewards it was given; Claim (its close button) closes it. The rewards are granted by the
// caller before it opens. The full box with its cards and flights comes with the reward effects.
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "game/core/GameRewardItem.h"
#include "game/popups/LeastPopup.h"

namespace game {

class UIRewardBox final : public LeastPopupOf<UIRewardBox> {
public:
    const char* TypeName() const override { return "UIRewardBox"; }

    engine::Handle<engine::Text> txtTitle;
    std::vector<GameRewardItem> rewards;
    bool hideQuantity = false;
    bool showGift = false;
    std::string title;

    // isShowTxt true hides the cards' amounts; showGift plays the gift sequence first.
    void SetReward(const std::vector<GameRewardItem>& lstReward, bool isShowTxt, bool showGift,
                   const std::string& keyTile);
};

}  // namespace game
