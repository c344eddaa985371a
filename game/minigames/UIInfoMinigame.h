#pragma once
// Least form of the minigame reward info popup: its coin and gem rewards from the level's reward list.
#include <string>

#include "game/popups/LeastPopup.h"

namespace game {

class UIInfoMinigame final : public LeastPopupOf<UIInfoMinigame> {
public:
    const char* TypeName() const override { return "UIInfoMinigame"; }
    // Entries 0 and 1 of GameSetting::RewardNum; "100" and "1" when the list is short.
    void SetData();
    std::string coinText;
    std::string gemText;
};

}  // namespace game
