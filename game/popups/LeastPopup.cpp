/*
 * Shows a name in place of a real screen and, on closing, decides how the level beneath goes on.
 */
#include "game/popups/LeastPopup.h"

#include "game/core/GameSetting.h"
#include "game/core/I18nExtension.h"
#include "game/level/GameController.h"
#include "game/popups/UIController.h"

namespace game {

void LeastPopup::UpdateUI() {
    if (engine::Text* label = txtName.Get())
        I18nExtension::SetTextI18n(label, className.empty() ? gameObject()->name() : className);
}

void LeastPopup::Awake() {
    PopWindowsBase::Awake();
    // Remembered at opening, because a level may also end while the popup is open, and closing
    // must not load the map then.
    openedOverEnd_ = GameSetting::isPlayGame && GameSetting::isEndGame && GameController::Instance();
}

void LeastPopup::OnHide(bool close) {
    PopWindowsBase::OnHide(close);
    UIController* opener = UIController::Instance();
    GameController* driver = GameController::Instance();
    // Asked after the base has closed this popup, so only the last one moves the game on.
    if (!opener || !opener->IsNoActivePopup() || !driver || !GameSetting::isPlayGame) return;
    if (GameSetting::isEndGame) {
        if (openedOverEnd_) opener->CreatLoadingSceneMap(0.5f, nullptr);
    } else if (GameSetting::isPauseGame && !driver->IsEnding()) {
        driver->ResumeGame();
    }
}

}  // namespace game
