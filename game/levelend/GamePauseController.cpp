#include "game/levelend/GamePauseController.h"

#include "game/core/GameSetting.h"

namespace game {

void GamePauseController::OnClickBtnPlay() {
    GameSetting::isPauseGame = false;
    OnHide(true);
}

namespace {
// Templates name the class; removing the class removes its registration with it.
const bool kRegistered = [] {
    RegisterLeastPopup<GamePauseController>("GamePauseController");
    return true;
}();
}  // namespace

}  // namespace game
