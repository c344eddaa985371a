// The arrival queue's win-streak rows: the streak's reward, then the streak itself.
#include "game/core/GameSetting.h"
#include "game/map/AutoPopupSteps.h"
#include "game/popups/UIController.h"

namespace game {

// The condition goes in as a function, not as a result read here. The rest of the queue goes to
// the popup as its last argument.
ChainStep AutoPopupSteps::CanShowUIWinStreakReward(ChainStep nextStep) {
    return AutoPopupChain::PopupStep(
        &GameSetting::CanShowPopupWinStreakReward,
        [](UIController& opener, ChainStep next) { opener.UIWinStreakReward(nullptr, {}, nullptr, next); },
        std::move(nextStep));
}

// Same shape for the streak popup; next arrives as a parameter, so the lambda captures nothing.
ChainStep AutoPopupSteps::CanShowUIWinStreak(ChainStep nextStep) {
    return AutoPopupChain::PopupStep(
        &GameSetting::CanShowPopupWinStreak,
        [](UIController& opener, ChainStep next) { opener.InitUIWinStreak(nullptr, {}, nullptr, next); },
        std::move(nextStep));
}

}  // namespace game
