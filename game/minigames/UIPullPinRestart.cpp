#include "game/minigames/UIPullPinRestart.h"

#include "game/minigames/PullPinGameController.h"

namespace game {

void UIPullPinRestart::OnClickBtnClose() {
    if (PullPinGameController* host = PullPinGameController::Instance()) host->isPause = false;
    LeastPopupOf<UIPullPinRestart>::OnClickBtnClose();
}

namespace {
// Templates name the class; removing the class removes its registration with it.
const bool kRegistered = [] {
    RegisterLeastPopup<UIPullPinRestart>("UIPullPinRestart");
    return true;
}();
}  // namespace

}  // namespace game
