#include "game/levelend/GamePauseController.h"

#include "game/core/GameSetting.h"
#include "game/level/GameController.h"

namespace game {

void GamePauseController::OnClickBtnPlay() { OnHide(true); }

void GamePauseController::OnHide(bool close) {
    if (GameController* driver = GameController::Instance())
        driver->ResumeGame();
    else
        GameSetting::isPauseGame = false;
    LeastPopupOf<GamePauseController>::OnHide(close);
}

namespace {
// Templates name the class; removing the class removes its registration with it.
const bool kRegistered = [] {
    RegisterLeastPopup<GamePauseController>("GamePauseController");
    return true;
}();
}  // namespace

}  // namespace game
