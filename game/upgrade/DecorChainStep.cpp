// The arrival queue's decoration offer: from level 2 the decoration layer may offer the next
// decoration it can pay for, and hands the queue on when that choice ends.
#include "game/map/AutoPopupSteps.h"
#include "game/upgrade/DecorateController.h"
#include "game/upgrade/GameData.h"

namespace game {

ChainStep AutoPopupSteps::CanAutoCheckShowDeco(ChainStep nextStep) {
    return [nextStep = std::move(nextStep)] {
        DecorateController* decor = DecorateController::Instance();
        if (GameData::OnGetLevel() < 2 || !decor) {
            AutoPopupChain::Run(nextStep);
            return;
        }
        decor->ClickChooseDecor(AutoPopupChain::Once(nextStep));
    };
}

}  // namespace game
