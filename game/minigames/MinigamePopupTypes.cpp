// The minigame least forms that templates name.
#include "game/core/GameSetting.h"
#include "game/minigames/MiniGameLevel.h"
#include "game/minigames/PullPinGameController.h"
#include "game/minigames/UIGameLosePullPin.h"
#include "game/minigames/UIGameWinPullPin.h"
#include "game/minigames/UIInfoMinigame.h"
#include "game/minigames/UIPullPinRestart.h"
#include "game/minigames/WinMiniGameController.h"

namespace game {

void UIInfoMinigame::SetData() {
    const auto& rewards = GameSetting::RewardNum;
    // Each text falls back by itself: with one reward the coins show it and the gems show 1; with
    // none they show 100 and 1.
    coinText = rewards.size() > 0 ? std::to_string(rewards[0]) : "100";
    gemText = rewards.size() > 1 ? std::to_string(rewards[1]) : "1";
}

void UIPullPinRestart::OnClickBtnClose() {
    // The pause is lifted on the host before the base class closes the popup; otherwise the level
    // would stay paused with nothing on screen to resume it.
    if (PullPinGameController* host = PullPinGameController::Instance()) host->isPause = false;
    LeastPopupOf<UIPullPinRestart>::OnClickBtnClose();
}

namespace {
// The initialiser of this constant does the registering during static initialisation, so no
// start-up code has to call it.
const bool kRegistered = [] {
    RegisterLeastPopup<MiniGameLevel>("MiniGameLevel");
    // Registered as a plain type, not as a popup, with its pause flag reachable by field name.
    engine::TypeRegistry::Register<PullPinGameController>("PullPinGameController")
        .Field("isPause", &PullPinGameController::isPause);
    RegisterLeastPopup<WinMiniGameController>("WinMiniGameController");
    RegisterLeastPopup<UIGameWinPullPin>("UIGameWinPullPin");
    RegisterLeastPopup<UIGameLosePullPin>("UIGameLosePullPin");
    RegisterLeastPopup<UIPullPinRestart>("UIPullPinRestart");
    RegisterLeastPopup<UIInfoMinigame>("UIInfoMinigame");
    return true;
}();
}  // namespace

}  // namespace game
