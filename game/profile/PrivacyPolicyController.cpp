/*
 * Asks for the privacy consent, stores it in the device preferences and starts the game through
 * the menu. OnClickBtnAgree does this in a fixed order: store, start, track, close. Holding the
 * scene instance doubles as the guard against a second press, because OnHide releases it.
 */
#include "game/profile/PrivacyPolicyController.h"

#include "engine/fields/TypeRegistry.h"
#include "engine/io/Prefs.h"
#include "engine/ui/Canvas.h"
#include "game/audio/AudioManager.h"
#include "game/audio/Sound.h"
#include "game/popups/LeastPopup.h"
#include "game/profile/SettingController.h"
#include "game/services/ByteBrewTracking.h"
#include "game/startup/MenuController.h"

namespace game {

// An install that never stored the flag reads 0, which counts as not agreed.
bool PrivacyPolicyController::Agreed() { return engine::Prefs::GetInt(kPrivacyPolicy, 0) == 1; }

void PrivacyPolicyController::Awake() {
    PopWindowsBase::Awake();
    instance_.ClaimOrDestroy(this);
}

void PrivacyPolicyController::OnShow() {
    PopWindowsBase::OnShow();
    instance_.Take(this);
    // The start-up screen's canvas sorts above the popups; the consent has to be seen over it.
    if (auto* canvas = gameObject()->GetComponent<engine::Canvas>()) {
        canvas->SetSortingLayerName("Loading");
        canvas->SetSortingOrder(100);
    }
    ByteBrewTracking::CustomEventTracking("Popup_Policy", {{"State", "OpenPopup"}});
}

void PrivacyPolicyController::InitButtonEvents() {
    PopWindowsBase::InitButtonEvents();
    if (auto* b = btnAgree.Get()) b->onClick.Connect([this] { OnClickBtnAgree(); });
    if (auto* b = btnPolicy.Get()) b->onClick.Connect([this] { OnClickBtnPolicy(); });
}

void PrivacyPolicyController::RemoveButtonEvents() {
    PopWindowsBase::RemoveButtonEvents();
    for (auto* b : {btnAgree.Get(), btnPolicy.Get()})
        if (b) b->onClick.Clear();
}

void PrivacyPolicyController::OnHide(bool close) {
    // From here on Holds(this) fails, so a late press on Agree does nothing.
    instance_.Release(this);
    PopWindowsBase::OnHide(close);
}

void PrivacyPolicyController::OnClickBtnAgree() {
    if (!instance_.Holds(this)) return;  // one press starts the loading once
    engine::Prefs::SetInt(kPrivacyPolicy, 1);
    // Written out before StartGame, so the consent is already stored when the loading begins.
    engine::Prefs::Save();
    if (MenuController* menu = MenuController::Instance()) menu->StartGame();
    ByteBrewTracking::CustomEventTracking("Popup_Policy", {{"State", "ClickBtnAgree"}});
    Sound(&AudioManager::PlaySoundClickClose);
    // Calls OnHide directly because this class overrides OnClickBtnClose with an empty body.
    OnHide(true);
}

void PrivacyPolicyController::OnClickBtnPolicy() { SettingController::OpenPolicy(); }

namespace {
const bool kRegistered = [] {
    RegisterPopupTypes();
    engine::TypeRegistry::Register<PrivacyPolicyController>("PrivacyPolicyController")
        .Base<PopWindowsBase>()
        .Field("btnAgree", &PrivacyPolicyController::btnAgree)
        .Field("btnPolicy", &PrivacyPolicyController::btnPolicy);
    return true;
}();
}  // namespace

}  // namespace game
