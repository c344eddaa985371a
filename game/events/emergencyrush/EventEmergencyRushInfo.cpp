/*
 * Runs two popups that exist once at a time: each claims its slot in Awake and gives it back in
 * OnDestroy only if it still holds it. The rules page does its own work in Awake, handing its
 * header picture and text to a shared helper. The lock notice fills its texts in UpdateUI
 * according to GameSetting::isWarning, so that flag has to be set before the popup refreshes.
 */
#include "game/events/emergencyrush/EventEmergencyRushInfo.h"

#include "engine/fields/TypeRegistry.h"
#include "game/audio/Sound.h"
#include "game/core/GameConfigManager.h"
#include "game/core/GameSetting.h"
#include "game/core/GameUtils.h"
#include "game/core/I18nExtension.h"
#include "game/core/SceneInstance.h"
#include "game/core/ShowObject.h"
#include "game/events/emergencyrush/EventEmergencyRushManager.h"
#include "game/popups/LeastPopup.h"

namespace game {
namespace {

SceneInstance<EventEmergencyRushInfoController> info;
SceneInstance<EventEmergencyRushWarning> warning;

}  // namespace

EventEmergencyRushInfoController* EventEmergencyRushInfoController::Instance() { return info.Get(); }

void EventEmergencyRushInfoController::Awake() {
    PopWindowsBase::Awake();
    // When the claim fails this copy is a surplus one, and it leaves before touching the header.
    if (!info.ClaimOrDestroy(this)) return;
    GameUtils::LoadImageHeaderPopup(lstText, imgHeader.Get(), txtHeader.Get());
}

void EventEmergencyRushInfoController::OnDestroy() {
    // The check keeps a rejected duplicate, on its way out, from emptying the slot that the live
    // popup holds.
    if (info.Get() == this) info.Release(this);
    PopWindowsBase::OnDestroy();
}

EventEmergencyRushWarning* EventEmergencyRushWarning::Instance() { return warning.Get(); }

void EventEmergencyRushWarning::Awake() {
    PopWindowsBase::Awake();
    warning.ClaimOrDestroy(this);
}

void EventEmergencyRushWarning::OnDestroy() {
    if (warning.Get() == this) warning.Release(this);
    PopWindowsBase::OnDestroy();
}

void EventEmergencyRushWarning::InitButtonEvents() {
    PopWindowsBase::InitButtonEvents();
    if (engine::Button* ok = btnOK.Get())
        ok->onClick.Connect([this] {
            Sound(&AudioManager::PlaySoundClickBtn);
            OnHide(false);
        });
}

void EventEmergencyRushWarning::RemoveButtonEvents() {
    PopWindowsBase::RemoveButtonEvents();
    // The handler captures this, so it must not outlive the popup's events.
    if (engine::Button* ok = btnOK.Get()) ok->onClick.Clear();
}

void EventEmergencyRushWarning::UpdateUI() {
    PopWindowsBase::UpdateUI();
    game::Show(objType1, GameSetting::isWarning);
    game::Show(objType2, !GameSetting::isWarning);
    if (GameSetting::isWarning) {
        const GameConfigManager* config = GameConfigManager::Instance();
        // The rush opens at the gate level, so the text names the last level below it: a gate of
        // 10 puts 9 in {0}.
        const int gate = config ? config->tableGameConfig.LevelShowEventEmergencyRush : 0;
        I18nExtension::SetTextI18n(txtEventEmergencyRush.Get(), "EmergencyRush/Popupnotice_content",
                                   {{"0", std::to_string(gate - 1)},
                                    {"1", I18nExtension::GetTextI18n("MapNavigation/Hospital_name1")}});
        return;
    }
    const int hospital = EventEmergencyRushManager::IDEvent();
    // Without a running rush there is no hospital to name.
    const bool known = hospital >= 1 && hospital <= 7;
    if (engine::Text* name = txtHos.Get())
        name->SetText(
            known ? I18nExtension::GetTextI18n("MapNavigation/Hospital_name" + std::to_string(hospital))
                  : "");
    // The list is indexed by the hospital id itself, so hospital 7 needs at least eight entries
    // and entry 0 is not read. With a shorter list the icon keeps the picture it has.
    if (engine::Image* icon = iconEventEmergencyRush.Get())
        if (known && hospital < static_cast<int>(SprEventEmergencyRush.size()))
            icon->SetSprite(SprEventEmergencyRush[static_cast<std::size_t>(hospital)]);
    I18nExtension::SetTextI18n(txtLock.Get(), "EmergencyRush/Hos_locked");
}

namespace {
// Runs during static initialization, and the constant exists only to trigger it. The shared popup
// types go first, since both registrations below name PopWindowsBase as their base.
const bool kRegistered = [] {
    RegisterPopupTypes();
    engine::TypeRegistry::Register<EventEmergencyRushInfoController>("EventEmergencyRushInfoController")
        .Base<PopWindowsBase>()
        .Field("txtHeader", &EventEmergencyRushInfoController::txtHeader)
        .Field("imgHeader", &EventEmergencyRushInfoController::imgHeader)
        .Field("lstText", &EventEmergencyRushInfoController::lstText);
    engine::TypeRegistry::Register<EventEmergencyRushWarning>("EventEmergencyRushWarning")
        .Base<PopWindowsBase>()
        .Field("btnOK", &EventEmergencyRushWarning::btnOK)
        .Field("objType1", &EventEmergencyRushWarning::objType1)
        .Field("objType2", &EventEmergencyRushWarning::objType2)
        .Field("txtEventEmergencyRush", &EventEmergencyRushWarning::txtEventEmergencyRush)
        .Field("txtHos", &EventEmergencyRushWarning::txtHos)
        .Field("txtLock", &EventEmergencyRushWarning::txtLock)
        .Field("iconEventEmergencyRush", &EventEmergencyRushWarning::iconEventEmergencyRush)
        .Field("SprEventEmergencyRush", &EventEmergencyRushWarning::SprEventEmergencyRush);
    return true;
}();
}  // namespace

}  // namespace game
