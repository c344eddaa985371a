/*
 * Decides when the never-give-up offer may show and records its purchase. The first automatic
 * opening starts the period that the map button needs, and the purchased key closes both the
 * button and the automatic openings.
 */
#include "game/offers/NeverGiveUpManager.h"

#include "game/core/GameSetting.h"
#include "game/data/DataManager.h"

namespace game {

const StoreItemData* NeverGiveUpManager::Row() {
    return OfferRows::Find(&TableStore::NeverGiveUp, "NeverGiveUp", 0);
}

bool NeverGiveUpManager::CanShowButton() {
    if (!Row() || !OfferKeys::Unlocked(&TableLevelUnlockFeature::Level_unlock_NeverGiveUp) ||
        OfferKeys::Get("NeverGiveUp_purchased") == 1 || OfferKeys::Get("DontGiveUp_showed") == 1)
        return false;
    return OfferTime::IsRunning(kTimeKey);
}

bool NeverGiveUpManager::CanAutoShowPopup() {
    const StoreItemData* row = Row();
    // Asks whether the period has passed, not whether it is running: one that was never started
    // must get through, since the first opening below starts it.
    if (!row || !OfferKeys::Unlocked(&TableLevelUnlockFeature::Level_unlock_NeverGiveUp) ||
        OfferKeys::Get("NeverGiveUp_purchased") == 1 || OfferTime::HasPassed(kTimeKey))
        return false;
    DataManager* data = DataManager::GetInstance();
    // Without a data manager the balance counts as 0 and the check below fails.
    const int coins = data ? data->GetWorldmapCoin(GameSetting::IDWorldMap) : 0;
    // A balance of 100 stops here and 101 goes on.
    if (coins <= kCoinsShort || OfferKeys::Get("NeverGiveUp_showed") != 0 ||
        OfferKeys::Get("DontGiveUp_showed") != 0)
        return false;
    // The first opening takes three losses in a row, later ones two. A later one also needs
    // `NeverGiveUp_showed` back at 0, since this branch sets it.
    if (OfferKeys::Get("NeverGiveUp_first_show") == 0 && GameSetting::streakLoseNeverGiveUp >= 3) {
        OfferKeys::Set("NeverGiveUp_first_show", 1);
        OfferKeys::Set("NeverGiveUp_showed", 1);
        GameSetting::streakLoseNeverGiveUp = 0;
        // A period that is already set keeps its end.
        if (!OfferTime::IsSet(kTimeKey)) Time(std::to_string(row->Time));
        return true;
    }
    if (OfferKeys::Get("NeverGiveUp_first_show") == 1 && GameSetting::streakLoseNeverGiveUp >= 2) {
        OfferKeys::Set("NeverGiveUp_showed", 1);
        GameSetting::streakLoseNeverGiveUp = 0;
        return true;
    }
    return false;
}

void NeverGiveUpManager::SetPurchased(const std::string&, std::function<void()> onHideCallBack) {
    if (const StoreItemData* row = Row()) GrantRow(*row, std::move(onHideCallBack));
}

void NeverGiveUpManager::GrantRow(StoreItemData row, std::function<void()> onHideCallBack) {
    const std::vector<GameRewardItem> rewards = OfferPurchase::Copy(row.Rewards);
    OfferPurchase::Grant(rewards, rewards, row.Price, kNames.source, kNames.detail, kNames.firstPurchase,
                         std::move(onHideCallBack));
    // The mark does not depend on the spend, so it can follow the grant, unlike the holiday
    // offers' mark.
    SaveData();
}

void NeverGiveUpManager::SaveData() { OfferKeys::Set("NeverGiveUp_purchased", 1); }

}  // namespace game
