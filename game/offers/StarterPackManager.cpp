/*
 * Chooses the starter pack row by total spend, decides when the pack is visible and records its
 * purchase under stored keys. CanShowButton starts the timer on the first eligible call, and
 * CanAutoShowPopup adds a single automatic opening on top of it. Only ResetData makes a bought or
 * expired pack available again.
 */
#include "game/offers/StarterPackManager.h"

#include "game/core/GameSetting.h"
#include "game/map/MapButtonController.h"
#include "game/upgrade/GameData.h"

namespace game {

// A spend of 4.99 gives row 0 and 5 gives row 1. The choice is made on each call, so two calls
// around a purchase can return different rows.
const StoreItemData* StarterPackManager::Row() {
    return OfferRows::Find(&TableStore::StarterPack, "StarterPack",
                           GameSetting::TotalBuyIAP() < kSpendForSecondRow ? 0 : 1);
}

std::string StarterPackManager::Sale() { return std::to_string(data().Sale); }

bool StarterPackManager::CanShowButton() {
    const StoreItemData* row = Row();
    if (!row || !OfferKeys::Unlocked(&TableLevelUnlockFeature::Level_unlock_Starting) ||
        OfferKeys::Get("StarterPack_purchased") == 1)
        return false;
    // This returns before the timer code, so a pack held back in hospital 1 does not start its
    // time. A timer that is already running keeps counting while hidden.
    if (GameSetting::IDHospital() == 1 &&
        (OfferKeys::Get("GreatDeals_purchased_2") == 0 || OfferTime::IsRunning("SpecialOffer_time")))
        return false;
    // A set timer is not started again here: once it ends, the pack stays hidden until ResetData
    // clears the key.
    if (OfferTime::IsSet(kTimeKey)) return OfferTime::IsRunning(kTimeKey);
    Time(std::to_string(row->Time));
    return true;
}

bool StarterPackManager::CanAutoShowPopup() {
    if (!CanShowButton() || OfferKeys::Get("StarterPack_first_show", 0) != 0) return false;
    const int hospital = GameSetting::IDHospital();
    if (hospital == 2 || hospital == 3) {
        // If hospital 1 has 50 levels, the popup in hospital 2 needs level 51 or higher. Returning
        // here leaves the show mark unset, so a later call can still open it.
        if (GameData::OnGetLevel() < GameSetting::TotalLevelHos(hospital - 1) + 1) return false;
    } else if (hospital != 1) {
        return false;
    }
    // The hospital number is stored, but the test above only asks whether it is nonzero.
    OfferKeys::Set("StarterPack_first_show", hospital);
    return true;
}

void StarterPackManager::SetPurchased(const std::string&, std::function<void()> onHideCallBack) {
    if (const StoreItemData* row = Row()) GrantRow(*row, std::move(onHideCallBack));
}

void StarterPackManager::GrantRow(StoreItemData row, std::function<void()> onHideCallBack) {
    const std::vector<GameRewardItem> rewards = OfferPurchase::Copy(row.Rewards);
    OfferPurchase::Grant(rewards, rewards, row.Price, kNames.source, kNames.detail, kNames.firstPurchase,
                         std::move(onHideCallBack));
    SaveData();
}

// The timer is left alone, since CanShowButton refuses on the bought mark before reading it.
void StarterPackManager::SaveData() {
    OfferKeys::Set("StarterPack_purchased", 1);
    if (OfferPurchase::MapButtonsShown()) MapButtonController::Instance()->CheckShowBtnStarterPack();
}

void StarterPackManager::ResetData() {
    OfferKeys::Set("StarterPack_purchased", 0);
    OfferKeys::Set("StarterPack_first_show", 0);
    OfferTime::Clear(kTimeKey);
}

}  // namespace game
