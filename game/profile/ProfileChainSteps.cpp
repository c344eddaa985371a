// The arrival queue's profile rows: the rating request and the new avatar unlocked by a win.
#include "game/core/GameSetting.h"
#include "game/map/AutoPopupSteps.h"
#include "game/popups/UIController.h"
#include "game/profile/RateController.h"

namespace game {

ChainStep AutoPopupSteps::CanAutoShowRate(ChainStep nextStep) {
    return AutoPopupChain::PopupStep(
        &RateController::CanAutoShowPopup,
        [](UIController& opener, ChainStep next) { opener.InitUIRate(nullptr, {}, nullptr, next); },
        std::move(nextStep));
}

ChainStep AutoPopupSteps::CanAutoShowNewAvatar(ChainStep nextStep) {
    return AutoPopupChain::PopupStep(
        [] { return GameSetting::unlockNewAvatar && GameSetting::Open_Avatar() != 0; },
        [](UIController& opener, ChainStep next) {
            GameSetting::unlockNewAvatar = false;
            opener.InitUINewAvatar(nullptr, {}, nullptr, next);
        },
        std::move(nextStep));
}

}  // namespace game
