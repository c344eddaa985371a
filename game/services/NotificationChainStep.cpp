// The arrival queue's first row: the action of the notification that opened the app.
#include "game/map/AutoPopupSteps.h"
#include "game/services/OneSignalCustomAction.h"

namespace game {

ChainStep AutoPopupSteps::CanClaimNotification(ChainStep nextStep) {
    return [nextStep = std::move(nextStep)] {
        OneSignalCustomAction::CheckOneSignalCustomAction(AutoPopupChain::Once(nextStep));
    };
}

}  // namespace game
