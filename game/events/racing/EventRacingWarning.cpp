#include "game/events/racing/EventRacingWarning.h"

#include "game/core/GameSetting.h"
#include "game/core/GameUtils.h"
#include "game/events/racing/EventRacingManager.h"
#include "game/level/GameController.h"
#include "game/levelend/NeedMoreController.h"
#include "game/levelend/QuitGameplayController.h"

namespace game {

void EventRacingWarning::OnClickBtnClose() {
    EventRacingManager::score = 0;
    switch (typeWarning) {
    case TYPE_SHOW_RACING_WARNING::NEEDMORE:
        if (NeedMoreController* rescue = NeedMoreController::Instance()) rescue->ClosePopupNeedMore();
        if (GameController* driver = GameController::Instance()) {
            GameSetting::isEndGame = true;
            if (GameUtils::IsMinigameEndless() && GameSetting::isAddCoinGemMinigame != 0)
                driver->InitGameWin();
            else
                driver->InitGameLose();
        }
        break;
    case TYPE_SHOW_RACING_WARNING::RESTART:
        if (RestartGameplayController* restart = RestartGameplayController::Instance()) restart->OnClickBtnRestart();
        break;
    case TYPE_SHOW_RACING_WARNING::QUIT:
        if (QuitGameplayController* quit = QuitGameplayController::Instance()) quit->QuitGame();
        break;
    }
    LeastPopupOf<EventRacingWarning>::OnClickBtnClose();
}

namespace {
const bool kRegistered = [] {
    RegisterLeastPopup<EventRacingWarning>("EventRacingWarning");
    return true;
}();
}  // namespace

}  // namespace game
