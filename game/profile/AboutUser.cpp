/*
 * Fills and wires the two information popups. Both follow the same cycle from PopWindowsBase:
 * click handlers are connected in InitButtonEvents and dropped in RemoveButtonEvents, each after
 * the base has done its part. AboutUser also keeps instance_ current as it wakes, shows and hides,
 * and fills its texts at each showing. Both policy buttons lead to SettingController.
 */
#include "game/profile/AboutUser.h"

#include "engine/fields/TypeRegistry.h"
#include "engine/io/Device.h"
#include "game/audio/AudioManager.h"
#include "game/audio/Sound.h"
#include "game/core/GameSetting.h"
#include "game/core/I18nExtension.h"
#include "game/popups/LeastPopup.h"
#include "game/popups/UIController.h"
#include "game/profile/SettingController.h"
#include "game/services/ByteBrewTracking.h"
#include "game/startup/DataLoginUtils.h"

namespace game {

void AboutUser::Awake() {
    PopWindowsBase::Awake();
    instance_.ClaimOrDestroy(this);
}

void AboutUser::OnShow() {
    PopWindowsBase::OnShow();
    instance_.Take(this);
    if (engine::Text* t = txtUserID.Get())
        t->SetText(I18nExtension::GetTextI18n("Settings/UserID",
                                              {{"0", std::to_string(DataLoginUtils::SyncUserId())}}));
    // Version 1.2.3 with build code 45 reads "1.2.3(45)".
    if (engine::Text* t = txtVersion.Get())
        t->SetText(engine::Device::AppVersion() + "(" + GameSetting::versionBuildCode + ")");
}

void AboutUser::InitButtonEvents() {
    PopWindowsBase::InitButtonEvents();
    if (auto* b = btnDelete.Get()) b->onClick.Connect([this] { OnClickBtnDelete(); });
    if (auto* b = btnPolicy.Get()) b->onClick.Connect([this] { OnClickBtnPolicy(); });
}

void AboutUser::RemoveButtonEvents() {
    PopWindowsBase::RemoveButtonEvents();
    // Clear drops each handler on the button, not just the one connected here. The handlers
    // capture this, so they must not outlive the popup.
    for (auto* b : {btnDelete.Get(), btnPolicy.Get()})
        if (b) b->onClick.Clear();
}

void AboutUser::OnHide(bool close) {
    instance_.Release(this);
    PopWindowsBase::OnHide(close);
}

void AboutUser::OnClickBtnDelete() {
    Sound(&AudioManager::PlaySoundClickBtn);
    ByteBrewTracking::CustomEventTracking("Popup_About", {{"State", "ClicKButtonDelete"}});
    if (UIController* ui = UIController::Instance()) ui->InitUIAccountProgress();
    // The hide callback runs once, here, as if the popup had closed.
    if (auto hide = std::move(onHideCallBack)) {
        onHideCallBack = nullptr;
        hide();
    }
}

void AboutUser::OnClickBtnPolicy() {
    Sound(&AudioManager::PlaySoundClickBtn);
    SettingController::OpenPolicy();
}

void InfoGame::InitButtonEvents() {
    PopWindowsBase::InitButtonEvents();
    if (auto* b = btnPolicy.Get()) b->onClick.Connect([this] { OnClickBtnPolicy(); });
}

void InfoGame::RemoveButtonEvents() {
    PopWindowsBase::RemoveButtonEvents();
    if (auto* b = btnPolicy.Get()) b->onClick.Clear();
}

void InfoGame::OnClickBtnPolicy() {
    Sound(&AudioManager::PlaySoundClickBtn);
    SettingController::OpenPolicy();
}

namespace {
const bool kRegistered = [] {
    // Both types name PopWindowsBase as their base, and the order of static initialization between
    // source files is not fixed, so the popup types are registered first.
    RegisterPopupTypes();
    engine::TypeRegistry::Register<AboutUser>("AboutUser")
        .Base<PopWindowsBase>()
        .Field("btnDelete", &AboutUser::btnDelete)
        .Field("btnPolicy", &AboutUser::btnPolicy)
        .Field("txtUserID", &AboutUser::txtUserID)
        .Field("txtVersion", &AboutUser::txtVersion);
    engine::TypeRegistry::Register<InfoGame>("InfoGame")
        .Base<PopWindowsBase>()
        .Field("btnPolicy", &InfoGame::btnPolicy)
        .Field("btnTerms", &InfoGame::btnTerms);
    return true;
}();
}  // namespace

}  // namespace game
