// UIController's objects built straight under the UI canvas, outside the pool and the popup order:
// HUDs, notices, reward boxes of other screens, the hospital itself.
#include "engine/core/Log.h"
#include "game/core/GameSetting.h"
#include "game/map/InfoStar.h"
#include "game/map/MapButtonController.h"
#include "game/popups/BoxReward2020.h"
#include "game/popups/UIController.h"
#include "game/startup/UIThankUpdate.h"
#include "game/upgrade/GameData.h"
#include "game/upgrade/NewItem.h"
#include "game/upgrade/UnlockNewHos.h"

namespace game {

// Returns null after logging when the template cannot be built, so callers have to test the result
// before using it. The object is switched on explicitly, which also covers templates stored
// inactive.
engine::GameObject* UIController::BuildUnderCanvas(const std::string& path) {
    engine::GameObject* object = engine::Templates::Instantiate(path, canvasObject());
    if (!object) {
        engine::Log::Warning("Popup", "Popup not found: " + path);
        return nullptr;
    }
    object->SetActive(true);
    return object;
}

void UIController::InitNewItemDecor(const ItemDecorCfg& item, Callback nextStep) {
    if (engine::GameObject* overlay = imgOverlay.Get()) overlay->SetActive(true);
    engine::GameObject* notice = BuildUnderCanvas(UIConstants::UINewItemDecor);
    if (!notice) return;
    notice->transform().SetLocalScale({0.85f, 0.85f, 0});
    if (MapButtonController* map = MapButtonController::Instance())
        if (engine::Button* device = map->btnDevice.Get()) {
            // The notice sits up and to the left of the device button: a button at (3, 1) puts it
            // at (2, 3.5), with z forced to 0. Without the map or the button it stays where the
            // template places it.
            const engine::Vec3 p = device->transform().position();
            notice->transform().SetPosition({p.x - 1, p.y + 2.5f, 0});
        }
    if (auto* newItem = notice->GetComponent<NewItem>()) newItem->ShowInfo(item, std::move(nextStep));
}

void UIController::InitRewardBoxDecor(int Rank, const std::vector<int>& lstID,
                                      const std::vector<int>& lstReward, bool isNewStar, Callback callBack) {
    engine::GameObject* object = BuildUnderCanvas(UIConstants::UIBoxReward);
    // A failed build and a missing component both give null here, so SetData is skipped in either
    // case. While the BoxReward2020 instance exists, BackKeyBlocked ignores the back key.
    if (auto* box = object ? object->GetComponent<BoxReward2020>() : nullptr)
        box->SetData(Rank, lstID, lstReward, isNewStar, std::move(callBack));
}

// The last parameter is unnamed and unused, so a callback passed here does not run. As with the
// reward box, the back key is blocked while the UnlockNewHos instance exists.
void UIController::InitUnlockNewHos(int idNewHos, const std::vector<int>& lstID,
                                    const std::vector<int>& lstReward, Callback) {
    engine::GameObject* object = BuildUnderCanvas(UIConstants::UIUnlockNewHos);
    if (auto* unlock = object ? object->GetComponent<UnlockNewHos>() : nullptr)
        unlock->SetData(idNewHos, lstID, lstReward);
}

void UIController::InitThankUpdate(Callback onHideCallBack) {
    // Only the value 1 selects the new-hospital layout; any other value gives the general one.
    const char* path =
        GameSetting::ControlThanksfor == 1 ? UIConstants::UIThankUpdateNewHos : UIConstants::UIThankUpdate;
    engine::GameObject* object = BuildUnderCanvas(path);
    if (!object) return;
    if (auto* thanks = object->GetComponent<UIThankUpdate>()) {
        // The object does not come through OpenPopupWindows, so its hide callback is assigned and
        // its show animation started by hand. The callback is set first, so it is in place before
        // the popup starts to act.
        thanks->onHideCallBack = std::move(onHideCallBack);
        thanks->OnShowAnimation();  // its buttons wake after the usual delay
    }
    // Pushed by hand for the same reason: nothing else in this method adds the popup to the open
    // ones that the back key works through.
    PushOpenPopup(object);
}

void UIController::InitUIWarningNoAds() {
    engine::GameObject* object = BuildUnderCanvas(UIConstants::UIWarningAds);
    // The animation is started only if the template was built and has a PopWindowsBase.
    if (auto* popup = object ? object->GetComponent<PopWindowsBase>() : nullptr) popup->OnShowAnimation();
    PushOpenPopup(object);
}
// The plain builders here ignore the returned object, so the warning logged by BuildUnderCanvas is
// the one sign that a template was not found.
void UIController::InitUnlockLevel() { BuildUnderCanvas(UIConstants::UIUnlockLevel); }
void UIController::InitEffectDecor() { BuildUnderCanvas(UIConstants::EffMiniGamePullPin); }
void UIController::InitUIGameplay() { BuildUnderCanvas(UIConstants::UIGameplay); }
void UIController::InitUIGameplayMiniGamePullPin() { BuildUnderCanvas(UIConstants::UIGameplayMiniGame); }
void UIController::InitUIMapButtons() { BuildUnderCanvas(UIConstants::UIMapButtons); }

void UIController::InitUIProgressDeco(LoadedCallback, std::any, Callback, Callback) {
    // Level 7 is the first to get the progress display, the same limit as the fixed rule in
    // InitUISellectLevel. The arguments are not used, so callbacks passed here do not run.
    if (GameData::OnGetLevel() > 6) BuildUnderCanvas(UIConstants::UIProgressDeco);
}

void UIController::InitHospital() {
    // The hospital id is appended to the path prefix, so each hospital needs a template under its
    // own number.
    const std::string path = std::string(UIConstants::Hospital) + std::to_string(GameSetting::IDHospital());
    // Built under the controller's own object and not the UI canvas, which is why BuildUnderCanvas
    // is not used. The active state is left as the template has it.
    if (!engine::Templates::Instantiate(path, gameObject()))
        engine::Log::Warning("Popup", "Popup not found: " + path);
}

void UIController::ShowInfoStar(engine::GameObject* parent, engine::Vec3 posSpawn, engine::Vec3 posEnd,
                                const StarDecor& data, int rank, Callback onHideCallBack) {
    // The parent comes from the caller, so BuildUnderCanvas does not fit here either.
    engine::GameObject* object = engine::Templates::Instantiate(infoStar, parent);
    if (!object) {
        engine::Log::Warning("Popup", "Popup not found: " + infoStar);
        return;
    }
    object->transform().SetLocalScale(engine::Vec3::One());
    // The spawn point is relative to the given parent, not a world position, and it is handed on
    // to SetData together with the end point.
    object->transform().SetLocalPosition(posSpawn);
    if (auto* star = object->GetComponent<InfoStar>())
        star->SetData(data, rank, posSpawn, posEnd, std::move(onHideCallBack));
}

}  // namespace game
