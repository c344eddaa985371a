// UpgradeController's Play, close and back routes, which depend on the screen's A/B role: with
// IsControlUpgrade the screen is reached from the level popup and goes back to it; otherwise it is the
// screen before the level, whose Play leads into level play and whose close returns to the map.
#include "engine/core/GameObject.h"
#include "game/audio/AudioManager.h"
#include "game/audio/Sound.h"
#include "game/core/EventDispatcher.h"
#include "game/core/GameSetting.h"
#include "game/core/GameUtils.h"
#include "game/data/DataManager.h"
#include "game/level/GameController.h"
#include "game/map/MapButtonController.h"
#include "game/map/TopbarManager.h"
#include "game/popups/UIController.h"
#include "game/services/ByteBrewTracking.h"
#include "game/services/MyFirebaseTracking.h"
#include "game/store/StoreController.h"
#include "game/upgrade/DecorateController.h"
#include "game/upgrade/GameData.h"
#include "game/upgrade/UpgradeController.h"

namespace game {

void UpgradeController::OnClickBtnPlay() {
    ClickSound();
    if (GameUtils::IsMinigameEndless()) {
        LoadPLayMinigameEndless();
        return;
    }
    const int hospital = GameSetting::IDHospital();
    if (!GameUtils::IsEventEmergencyRush()) {
        if (GameData::OnGetLevel() > GameSetting::TotalLevelHos(hospital)) {
            GameSetting::IsEndLess = true;
            PrepareLevelTables(1);
            if (UIController* opener = UIController::Instance()) opener->SetInforEndLessLevel();
        } else {
            GameSetting::Num_Levels = GameData::OnGetLevel();
            PrepareLevelTables(GameData::OnGetLevel());
        }
    }
    // The rush's level is prepared by the event when it started; like every other level it then
    // enters level play and opens the level popup once.
    MapButtonController::HideNaviOverMap();
    if (UIController* opener = UIController::Instance())
        opener->CreatLoadingSceneGameplay([this] {
            OnHidePopup();
            OpenLevelPopup();
            TopbarManager::UpdateTopBarState();
            HideMapTopbar();
        });
    MyFirebaseTracking::TrackLevelStart(GameSetting::Num_Levels, 2);
    HideMapTopbar();
}

void UpgradeController::LoadPLayMinigameEndless() {
    if (GameSetting::isFreePlaysMini) {
        GameSetting::isFreePlaysMini = false;
        MapButtonController::LoadDBMinigameEndless();
        OpenLevelPopup();
        OnHidePopup();
    } else if (GameSetting::isBuyPlaysMini) {
        BuyMinigamePlay();
    }
    ByteBrewTracking::TrackEventMinigameTimeUp(nullptr, "", "", "", "", "NumPlay", "", "", "");
}

void UpgradeController::BuyMinigamePlay() {
    DataModel* model = DataManager::GetDataModel();
    const int price = GameSetting::intStartGem;
    if (model && GameUtils::CheckEnoughGem(price)) {
        model->currency.MinusGem(price, "BuyStartMinigame", "BuyStartMinigame", true);
        // Only a spend that happened is reported as one.
        if (ByteBrewTracking* tracking = ByteBrewTracking::Instance())
            tracking->TrackGemChange("MinigameEndless", TYPE_ECONOMY::SPENT, "MinigameEndless", price);
        MapButtonController::LoadDBMinigameEndless();
        OpenLevelPopup();
        OnHidePopup();
    } else {
        // Nothing is spent: the store's gem section is where the missing gems can be had.
        if (UIController* opener = UIController::Instance())
            opener->InitUIStore([](PopWindowsBase* popup) {
                if (auto* store = dynamic_cast<StoreController*>(popup)) {
                    store->locationShow = "Click_Upgrade";
                    store->typeShow = TYPE_POPUP::CLICK_OPEN;
                    store->OpenStoreGems();
                }
            });
        ByteBrewTracking::Instance()->TrackIAPPopupShow(
            "STORE_FULL", static_cast<int>(TYPE_POPUP::CLICK_OPEN), "Click_Upgrade");
    }
    ByteBrewTracking::TrackEventMinigameTimeUp(nullptr, "", "", "", "", "", "NumPlayGem", "", "");
}

void UpgradeController::OnClickBtnClose() {
    if (GameUtils::IsControlUpgrade()) {
        OpenLevelPopup();
        OnHidePopup();
        HideMapTopbar();
        return;
    }
    if (GameUtils::InSceneMap() && GameUtils::IsMinigameEndless()) {
        GameSetting::isMiniEndLess = false;
        GameSetting::IDHospital(GameSetting::IDMiniGameHosEndLess);
        GameSetting::CurrentSceneMap = "MapHos" + std::to_string(GameSetting::IDMiniGameHosEndLess);
        if (UIController* opener = UIController::Instance())
            opener->CreatLoadingScene(GameSetting::CurrentSceneMap, nullptr, true, false);
    }
    ShowMapAfterClose();
}

void UpgradeController::OnClickBtnBackMap() {
    Sound(&AudioManager::PlaySoundClickClose);
    if (GameUtils::IsControlUpgrade()) {
        OpenLevelPopup();
        OnHidePopup();
        HideMapTopbar();
        return;
    }
    if (GameController* driver = GameController::Instance()) driver->QuitGameplay();
    TopbarManager::ShowTopbarMap(1);
    EventDispatcher::Instance().Dispatch(EventName::ShowNavi, std::any{});
    OnHidePopup();
}

void UpgradeController::ShowMapAfterClose() {
    Sound(&AudioManager::PlaySoundClickClose);
    EventDispatcher::Instance().Dispatch(EventName::ShowNavi, std::any{});
    TopbarManager::ShowTopbarMap(1);
    OnHidePopup();
}

void UpgradeController::OpenLevelPopup() {
    if (UIController* opener = UIController::Instance()) opener->InitUISellectLevel();
}

void UpgradeController::HideMapTopbar() { TopbarManager::HideTopbarMap(); }

// The map scene's decoration layer would show through the screen and take its drags.
void UpgradeController::ShowDecorationLayer(bool show) {
    if (DecorateController* layer = DecorateController::Instance()) layer->gameObject()->SetActive(show);
}

std::optional<bool> UpgradeController::DecorationLayerShown() {
    DecorateController* layer = DecorateController::Instance();
    if (!layer) return std::nullopt;
    return layer->gameObject()->activeSelf();
}

}  // namespace game
