#include "game/profile/SettingController.h"

#include "game/audio/AudioManager.h"
#include "game/popups/UIController.h"

namespace game {

void SettingController::OnClickLogoutFB() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySoundClickBtn();
    if (UIController* ui = UIController::Instance()) ui->InitUIWarningFB();
}

namespace {
// Templates name the class; removing the class removes its registration with it.
const bool kRegistered = [] {
    RegisterLeastPopup<SettingController>("SettingController");
    return true;
}();
}  // namespace

}  // namespace game
