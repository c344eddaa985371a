/*
 * Starts the consent service when the switch, the stored answer and the network allow it, then
 * shows the form and stores the outcome.
 */
#include "game/services/GDPRController.h"

#include "engine/io/Prefs.h"
#include "game/core/GameSetting.h"
#include "game/core/GameUtils.h"

namespace game {

void GDPRController::CheckShowGDPR() {
    if (GameSetting::StateOnOffGDPR == 0 || engine::Prefs::HasKey(kConsentKey) ||
        !GameUtils::CheckHasInternet())
        return;
    // The answer may come after this component is gone; the handle then gives null and the answer
    // is dropped.
    engine::Handle<GDPRController> self(this);
    engine::Consent::Service().Start([self](engine::ConsentStatus status) {
        if (GDPRController* controller = self.Get()) controller->MajConsentStatus(status);
    });
}

void GDPRController::MajConsentStatus(engine::ConsentStatus status) {
    engine::Consent::Service().ShowFormIfRequired(nullptr);
    // Other statuses store nothing, so a later check starts again.
    if (status == engine::ConsentStatus::Obtained) engine::Prefs::SetInt(kConsentKey, 1);
}

void GDPRController::ShowConsentFormBeforeAction() {
    engine::Consent::Service().ShowForm([] {});
    engine::Consent::Service().ShowFormIfRequired(nullptr);
}

}  // namespace game
