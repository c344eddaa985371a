/*
 * Handles the two exits of the pull-pin pause: carrying on or leaving. Carrying on, through the
 * restart or close button, clears the controller's isPause flag and hides the popup; leaving takes
 * down the HUD and lets the controller quit play. The controller is looked up on each click, so
 * the popup still closes when there is none.
 */
#include "game/minigames/UIPullPinRestart.h"

#include "engine/fields/TypeRegistry.h"
#include "game/audio/Sound.h"
#include "game/minigames/PullPinGameController.h"
#include "game/minigames/UIPullPinGamePlay.h"
#include "game/popups/LeastPopup.h"

namespace game {

namespace {
void EndPause() {
    if (PullPinGameController* host = PullPinGameController::Instance()) host->isPause = false;
}
}  // namespace

void UIPullPinRestart::Awake() {
    PopWindowsBase::Awake();
    instance_.ClaimOrDestroy(this);
}

void UIPullPinRestart::InitButtonEvents() {
    PopWindowsBase::InitButtonEvents();
    if (auto* b = btnCancel.Get()) b->onClick.Connect([this] { OnClickBtnBack(); });
    if (auto* b = btnRetry.Get()) b->onClick.Connect([this] { OnClickBtnRestart(); });
}

void UIPullPinRestart::RemoveButtonEvents() {
    PopWindowsBase::RemoveButtonEvents();
    for (auto* b : {btnCancel.Get(), btnRetry.Get()})
        if (b) b->onClick.Clear();
}

// isPause is left alone here, since this path ends play instead of resuming it.
void UIPullPinRestart::OnClickBtnBack() {
    Sound(&AudioManager::PlaySoundClickBtn);
    UIPullPinGamePlay::DestroyHud();
    if (PullPinGameController* host = PullPinGameController::Instance()) host->QuitGameplay();
    OnHide(true);
}

void UIPullPinRestart::OnClickBtnRestart() {
    Sound(&AudioManager::PlaySoundClickBtn);
    EndPause();
    OnHide(true);
}

void UIPullPinRestart::OnClickBtnClose() {
    // Closing counts as continuing, so the pause has to be lifted here too.
    EndPause();
    PopWindowsBase::OnClickBtnClose();
}

namespace {
const bool kRegistered = [] {
    RegisterPopupTypes();
    engine::TypeRegistry::Register<UIPullPinRestart>("UIPullPinRestart")
        .Base<PopWindowsBase>()
        .Field("btnCancel", &UIPullPinRestart::btnCancel)
        .Field("btnRetry", &UIPullPinRestart::btnRetry);
    return true;
}();
}  // namespace

}  // namespace game
