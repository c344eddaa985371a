/*
 * Connects the two buttons to their answers and disconnects them again, running the base popup's
 * own step first each time. Yes hides the popup and refreshes the top bar, while No closes it.
 */
#include "game/popups/AreYouSure.h"

#include "game/audio/AudioManager.h"
#include "game/audio/Sound.h"
#include "game/offers/DontGiveUpController.h"

namespace game {

void AreYouSure::Awake() {
    PopWindowsBase::Awake();
    instance_.ClaimOrDestroy(this);
}

void AreYouSure::InitButtonEvents() {
    PopWindowsBase::InitButtonEvents();
    if (auto* yes = btnYes.Get()) yes->onClick.Connect([this] { OnClickYes(); });
    if (auto* no = btnNo.Get()) no->onClick.Connect([this] { OnClickNo(); });
}

void AreYouSure::RemoveButtonEvents() {
    PopWindowsBase::RemoveButtonEvents();
    if (auto* yes = btnYes.Get()) yes->onClick.Clear();
    if (auto* no = btnNo.Get()) no->onClick.Clear();
}

void AreYouSure::OnClickYes() {
    ClickSound();
    OnHideAnimation(false, true);
    UpdateTopbar();
}

void AreYouSure::OnClickNo() {
    ClickSound();
    // The offer may not be open, hence the null check; it is closed before this popup.
    if (DontGiveUpController* offer = DontGiveUpController::Instance()) offer->OnClickBtnClose();
    OnClickBtnClose();
}

}  // namespace game
