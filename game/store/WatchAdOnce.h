#pragma once
// The store's "watch an ad for gems" buttons: one ad at a time per button, the grant only when the ad
// was earned and the button is still on screen, and the button released by an ad that was not shown,
// not earned, or ended after its button left.
#include "engine/core/Object.h"
#include "game/audio/AudioManager.h"
#include "game/audio/Sound.h"
#include "game/core/GameUtils.h"
#include "game/popups/UIController.h"
#include "game/popups/WarningController.h"
#include "game/services/MaxController.h"

namespace game {

// `busy` is the owner's flag that holds the button while its ad runs; `grant` runs on an earned ad.
template <class Owner, class Grant>
void WatchAdOnce(Owner& owner, bool Owner::*busy, const char* placement, Grant grant) {
    ClickSound();
    if (!GameUtils::CheckHasInternet()) {
        if (UIController* ui = UIController::Instance())
            ui->ShowWarning(WarningController::WARNING_TYPE::NO_INTERNET);
        return;
    }
    if (owner.*busy) return;
    owner.*busy = true;
    engine::Handle<Owner> self(&owner);
    const bool shown = MaxController::ShowRewardedAd(placement, placement, [self, busy, grant](bool earned) {
        Owner* live = self.Get();
        if (!live) return;
        if (earned && live->gameObject()->activeInHierarchy())
            grant(*live);
        else
            live->*busy = false;
    });
    if (!shown) owner.*busy = false;
}

}  // namespace game
