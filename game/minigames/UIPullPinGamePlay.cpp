/*
 * Handles the in-level HUD's home button, which opens the restart popup. The first HUD claims the
 * instance, and the win and lose popups remove it through DestroyHud.
 */
#include "game/minigames/UIPullPinGamePlay.h"

#include "engine/core/GameObject.h"
#include "engine/fields/TypeRegistry.h"
#include "game/minigames/PullPinBase.h"
#include "game/minigames/PullPinGameController.h"
#include "game/minigames/care/CareController.h"
#include "game/popups/UIController.h"

namespace game {

void UIPullPinGamePlay::OnEnable() {
    if (!instance_.ClaimOrDestroy(this)) return;
    if (engine::Button* home = btnHome.Get()) {
        // Clearing first keeps a HUD that is enabled again from calling the handler twice per
        // click.
        home->onClick.Clear();
        home->onClick.Connect([this] { BtnRetry(); });
    }
}

void UIPullPinGamePlay::OnDestroy() {
    if (engine::Button* home = btnHome.Get()) home->onClick.Clear();
}

// Ignores the click once the level is decided or its last pin is pulled: with 3 pins, countPin 3
// returns, while 2 pauses the host and opens the popup. Without a host the popup opens with no
// checks.
void UIPullPinGamePlay::BtnRetry() {
    UIController* opener = UIController::Instance();
    if (PullPinGameController* host = PullPinGameController::Instance()) {
        if (host->isLose || host->isWin) return;
        if (const MiniGamePlayController* care = MiniGamePlayController::Instance(); care && care->isGameWin)
            return;
        const PullPinBase* level = PullPinBase::Instance();
        if (level && host->countPin >= static_cast<int>(level->lstPin.size())) return;
        host->isPause = true;
    }
    if (opener) opener->InitUIRestartGameplayMiniGame();
}

void UIPullPinGamePlay::DestroyHud() {
    // Does nothing when no HUD exists, so callers need not check.
    if (UIPullPinGamePlay* hud = Instance()) engine::Destroy(hud->gameObject());
}

namespace {
const bool kRegistered = [] {
    engine::TypeRegistry::Register<UIPullPinGamePlay>("UIPullPinGamePlay")
        .Field("btnHome", &UIPullPinGamePlay::btnHome)
        .Field("objitem", &UIPullPinGamePlay::objitem);
    return true;
}();
}  // namespace

}  // namespace game
