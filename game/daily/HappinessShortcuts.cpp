/*
 * Sends a slot's task to the screen where it is done. Run takes hold of the live popup, Open picks
 * the screen by slot and task id, and the popup is hidden afterwards. The screens are given Reopen
 * to bring the popup back, except on the daily reward and play routes. Tasks 3, 5 and 7 of slot 2
 * are scored here, by the visit itself.
 */
#include "game/daily/HappinessShortcuts.h"

#include <functional>

#include "game/core/GameSetting.h"
#include "game/daily/AchievementController.h"
#include "game/daily/HappinessController.h"
#include "game/data/DataManager.h"
#include "game/map/MapButtonController.h"
#include "game/offers/GreatDealsManager.h"
#include "game/offers/NewBeginningManager.h"
#include "game/offers/NoAdsManager.h"
#include "game/offers/SpecialOfferManager.h"
#include "game/offers/StarterPackManager.h"
#include "game/popups/UIController.h"
#include "game/store/StoreController.h"
#include "game/upgrade/DecorateManager.h"

namespace game {
namespace {

using Callback = std::function<void()>;

void Reopen() {
    if (UIController* ui = UIController::Instance()) ui->InitUIHappiness();
}

void Score(int slot, int task) {
    if (DataModel* model = DataManager::GetDataModel()) model->happiness.AddTaskScore(slot, task, 1);
}

// Task 5 is scored in the popup callback, not at the click. Reached as the fallback of OfferChain,
// this scores task 5 on top of task 3.
void StoreOnGems(UIController& ui) {
    ui.InitUIStore(
        [](PopWindowsBase* popup) {
            if (auto* store = dynamic_cast<StoreController*>(popup)) store->OpenStoreGems();
            Score(2, 5);
        },
        {}, nullptr, Reopen);
}

// Scores the visit whichever offer opens, then takes the first one whose button can show, so the
// order of the tests is the order of preference. With none of the five available the gem store
// stands in.
void OfferChain(UIController& ui) {
    Score(2, 3);
    if (StarterPackManager::CanShowButton())
        ui.InitUIStarterPack(nullptr, {}, nullptr, Reopen);
    else if (SpecialOfferManager::CanShowButton())
        ui.InitUISpecialOffer(nullptr, {}, nullptr, Reopen);
    else if (GreatDealsManager::CanShowButton())
        ui.InitUIGreatDeals(nullptr, {}, nullptr, Reopen);
    else if (NewBeginningManager::CanShowButton())
        ui.InitUINewBeginning(nullptr, {}, nullptr, Reopen);
    else if (NoAdsManager::CanShowButton())
        ui.InitUINoAds(nullptr, {}, nullptr, Reopen);
    else
        StoreOnGems(ui);
}

// Neither route is given Reopen, and without a MapButtonController nothing starts.
void Play(bool endless) {
    if (MapButtonController* map = MapButtonController::Instance()) {
        if (endless)
            map->ClickBtnPlayEndLessLevel();
        else
            map->ClickBtnPlay();
    }
}

// Slot 2 has its own task numbers, and any other slot falls through to the second switch. The same
// id therefore leads to different screens: task 3 is the offer chain for slot 2 and the upgrade
// screen for slot 3. An id without a case opens nothing.
void Open(int slot, int task, UIController& ui) {
    if (slot == 2) {
        switch (task) {
            case 1:
                return ui.InitUIAchievement(nullptr, {}, nullptr, Reopen);
            case 2:
                return ui.InitUIDailyReward();
            case 3:
                return OfferChain(ui);
            case 4:
                return ui.InitUINoAds(nullptr, {}, nullptr, Reopen);
            case 5:
                return StoreOnGems(ui);
            case 6:
                return Play(false);
            case 7:
                Score(2, 7);
                return ui.InitUIMapNavigation({}, nullptr, Reopen);
            case 8:
                DecorateManager::SortListDecor();
                return ui.InitUIAchievement(
                    AchievementController::SelectTabWhenLoaded(AchievementController::kTabContruction), {},
                    nullptr, Reopen);
            default:
                return;
        }
    }
    switch (task) {
        case 1:
            return Play(true);
        case 2:
        case 4:
        case 7:
        case 9:
            return Play(false);
        case 3:
            return ui.InitUIUpgrade(nullptr, {}, nullptr, Reopen);
        case 5:
            return ui.InitUIAchievement(
                AchievementController::SelectTabWhenLoaded(AchievementController::kTabAchievement), {},
                nullptr, Reopen);
        case 6:
            return ui.InitUIDailyReward();
        case 8:
            return ui.InitUIMysteriousGift(nullptr, {}, nullptr, Reopen);
        default:
            return;
    }
}

}  // namespace

void HappinessShortcuts::Run(int slot, int taskID) {
    HappinessController* popup = HappinessController::Instance();
    // The screen the player goes to takes over; the caller's follow-up (the arrival queue) waits.
    if (popup) popup->onHideCallBack = nullptr;
    if (UIController* ui = UIController::Instance()) Open(slot, taskID, *ui);
    // Reached even when Open found no screen, so an id such as 0 still closes the popup.
    if (popup) popup->OnHide(true);
}

}  // namespace game
