#include "game/profile/AboutUser.h"

#include "game/audio/AudioManager.h"
#include "game/popups/UIController.h"
#include "game/services/ByteBrewTracking.h"

namespace game {

void AboutUser::OnClickBtnDelete() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySoundClickBtn();
    ByteBrewTracking::CustomEventTracking("Popup_About", {{"State", "ClicKButtonDelete"}});
    if (UIController* ui = UIController::Instance()) ui->InitUIAccountProgress();
    // The hide callback runs once, here, as if the popup had closed.
    if (auto hide = std::move(onHideCallBack)) {
        onHideCallBack = nullptr;
        hide();
    }
}

namespace {
// Templates name the class; removing the class removes its registration with it.
const bool kRegistered = [] {
    RegisterLeastPopup<AboutUser>("AboutUser");
    return true;
}();
}  // namespace

}  // namespace game
