/*
 * Tells the player that a minigame is still locked and offers the map's play instead. Open
 * requests the popup and fills in the text once the opener hands it over; the Play button then
 * starts the map's play if lives allow, and closes both the hub and this notice.
 */
#include "game/minigames/WarningLockMinigame.h"

#include "engine/fields/TypeRegistry.h"
#include "game/core/I18nExtension.h"
#include "game/level/SelectMiniGameController.h"
#include "game/map/HeartController.h"
#include "game/map/MapButtonController.h"
#include "game/popups/LeastPopup.h"
#include "game/popups/UIController.h"

namespace game {

void WarningLockMinigame::Open(int levelUnlock, const std::string& content) {
    UIController* opener = UIController::Instance();
    if (!opener) return;
    // Captured by value, because the callback may run after Open has returned and its string
    // reference is gone.
    opener->UIWarningLockMinigame([levelUnlock, content](PopWindowsBase* popup) {
        if (auto* notice = dynamic_cast<WarningLockMinigame*>(popup))
            notice->SetTextContent(levelUnlock, content);
    });
}

void WarningLockMinigame::Awake() {
    PopWindowsBase::Awake();
    instance_.ClaimOrDestroy(this);
}

void WarningLockMinigame::SetTextContent(int levelUnlock, const std::string& content) {
    // Placeholder 0 takes the name and 1 the level, the reverse of the parameter order.
    I18nExtension::SetTextI18n(txtContent.Get(), "MiniGame/UnlockAt",
                               {{"0", content}, {"1", std::to_string(levelUnlock)}});
}

void WarningLockMinigame::OnClickBtnPlay() {
    SelectMiniGameController* hub = SelectMiniGameController::Instance();
    if (!hub) return;
    // One heart or running infinite time is enough. With neither, play is not started but both
    // windows still close.
    const bool lives = HeartController::CheckHasTimeInfinity() || HeartController::GetCurrentHeart() >= 1;
    if (MapButtonController* map = MapButtonController::Instance(); lives && map) map->ClickBtnPlay();
    hub->OnClickBtnClose();
    OnHide(true);
}

void WarningLockMinigame::InitButtonEvents() {
    PopWindowsBase::InitButtonEvents();
    if (engine::Button* play = btnPlay.Get()) play->onClick.Connect([this] { OnClickBtnPlay(); });
}

void WarningLockMinigame::RemoveButtonEvents() {
    PopWindowsBase::RemoveButtonEvents();
    if (engine::Button* play = btnPlay.Get()) play->onClick.Clear();
}

namespace {
const bool kRegistered = [] {
    RegisterPopupTypes();
    engine::TypeRegistry::Register<WarningLockMinigame>("WarningLockMinigame")
        .Base<PopWindowsBase>()
        .Field("btnPlay", &WarningLockMinigame::btnPlay)
        .Field("txtContent", &WarningLockMinigame::txtContent);
    return true;
}();
}  // namespace

}  // namespace game
