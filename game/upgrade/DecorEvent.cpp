/*
 * Puts one prefab from the seasonal bundle under its own object while the matching window is open.
 * Awake calls SetDecorEvent, which checks the window and passes on to FunctionSuspicious to load
 * and place. The bundle and its config sit in GameSetting, so all components share one load.
 */
#include "game/upgrade/DecorEvent.h"

#include "engine/core/GameObject.h"
#include "engine/fields/TypeRegistry.h"
#include "engine/templates/Template.h"
#include "game/core/GameSetting.h"
#include "game/startup/DownloadBundle.h"
#include "game/upgrade/DownloadDecor.h"

namespace game {

void DecorEvent::Awake() {
    isCheck = false;
    SetDecorEvent();
}

bool DecorEvent::WindowOpen(bool weather) {
    // A window is open once its start time is negative and at least 1 is left on its countdown:
    // start -5 with countdown 1 passes, start 0 or countdown 0 does not.
    if (weather)
        return GameSetting::IDRemoteWeather != 0 && GameSetting::GetTimeStartRemoteWeather() < 0 &&
               GameSetting::GetTimeCountDownRemoteWeather() >= 1;
    return GameSetting::IDRemote != 0 && GameSetting::IDDecorUI != 0 && !GameSetting::CantLoadEventDecorUI &&
           GameSetting::GetTimeStartRemoteUi() < 0 && GameSetting::GetTimeCountDownRemoteUi() >= 1;
}

void DecorEvent::SetDecorEvent() {
    const bool weather = objectName == kWeather;
    if (!WindowOpen(weather) || (weather && isCheck)) return;
    FunctionSuspicious();
}

void DecorEvent::FunctionSuspicious() {
    if (!GameSetting::assetBundleDecorUI)
        GameSetting::assetBundleDecorUI = DownloadBundle::LoadBundle(DownloadDecor::BundleName());
    if (!GameSetting::assetBundleDecorUI) return;
    // The config is read out of the bundle, so the bundle has to be there first.
    if (!GameSetting::assetDataDecorUI)
        GameSetting::assetDataDecorUI = AssetBundleData::LoadConfig(GameSetting::assetBundleDecorUI);
    if (!GameSetting::assetDataDecorUI || isCheck) return;
    std::shared_ptr<const engine::Template> prefab;
    if (!DownloadBundle::LoadFile(GameSetting::assetBundleDecorUI, GameSetting::assetDataDecorUI,
                                  TypeFileAsset::Prefab, prefab, objectName) ||
        !prefab)
        return;
    engine::GameObject* copy = prefab->Instantiate(gameObject());
    if (!copy) return;
    copy->transform().SetLocalScale({1, 1, 1});
    copy->SetAsFirstSibling();
    copy->SetActive(true);
    // Set only after the copy is placed, so a failed load can be tried again by a later call.
    isCheck = true;
}

namespace {
const bool kRegistered = [] {
    engine::TypeRegistry::Register<DecorEvent>("DecorEvent").Field("objectName", &DecorEvent::objectName);
    return true;
}();
}  // namespace

}  // namespace game
