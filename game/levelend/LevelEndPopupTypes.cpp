// The level-end least forms that templates name.
#include "game/core/GameSetting.h"
#include "game/levelend/GameLoseController.h"
#include "game/levelend/GamePauseController.h"
#include "game/levelend/GameWinController.h"

namespace game {

// The pause flag is cleared before the popup hides, so anything run by the hiding already sees the
// game as unpaused.
void GamePauseController::OnClickBtnPlay() {
    GameSetting::isPauseGame = false;
    OnHide(true);
}

namespace {
// Runs during static initialisation, so the names are registered before main starts.
const bool kRegistered = [] {
    RegisterLeastPopup<GamePauseController>("GamePauseController");
    RegisterLeastPopup<GameWinController>("GameWinController");
    RegisterLeastPopup<GameLoseController>("GameLoseController");
    return true;
}();
}  // namespace

}  // namespace game
