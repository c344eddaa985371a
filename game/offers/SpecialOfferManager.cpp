/*
 * Decides when the special offer is visible and records its purchase, keeping all state under
 * stored keys rather than in an object. CanShowButton is more than a query: asking can start the
 * offer's timer or its cooldown, and CanAutoShowPopup builds on it. Both purchase paths end in
 * SaveData, which sets the mark that CanShowButton checks before it looks at any timer.
 */
#include "game/offers/SpecialOfferManager.h"

#include "game/core/GameConfigManager.h"
#include "game/map/MapButtonController.h"

namespace game {

const StoreItemData* SpecialOfferManager::Row() {
    return OfferRows::Find(&TableStore::SpecialOffer, "SpecialOffer", 0);
}

// With a row time of 3600 and a cooldown of 600, the first eligible call starts 3600 and returns
// true. The first call after that run ends starts the 600 and returns false, as do calls until it
// has passed. The next call starts 3600 again; later ends restart at once, since the cooldown key
// is still set and already passed.
bool SpecialOfferManager::CanShowButton() {
    const StoreItemData* row = Row();
    if (!row || !OfferKeys::Unlocked(&TableLevelUnlockFeature::Level_unlock_SpecialOffer) ||
        OfferKeys::Get("SpecialOffer_purchased") == 1 || OfferKeys::Get("GreatDeals_purchased_3") == 0)
        return false;
    if (OfferTime::IsSet(kTimeKey)) {
        // An unreadable time hides the offer. Without this test it would count as an ended run and
        // arm the cooldown.
        if (OfferTime::IsUnreadable(kTimeKey)) return false;
        if (OfferTime::IsRunning(kTimeKey)) return true;
        // The cooldown is armed only while empty and never cleared, so it pauses the offer once.
        if (!OfferTime::IsSet(kCoolDownKey)) {
            const GameConfigManager* config = GameConfigManager::Instance();
            TimeCoolDown(std::to_string(config ? config->tableGameConfig.TimeCoolDownPackSpecial : 0));
            return false;
        }
        if (!OfferTime::HasPassed(kCoolDownKey)) return false;
    }
    Time(std::to_string(row->Time));
    return true;
}

// A true answer uses up the automatic opening, so call this only when the popup will really be
// opened. CanShowButton runs first, so its timer effects happen even if the popup was already
// shown.
bool SpecialOfferManager::CanAutoShowPopup() {
    if (!CanShowButton() || OfferKeys::Get("SpecialOffer_showed1", 0) != 0) return false;
    OfferKeys::Set("SpecialOffer_showed1", 1);
    return true;
}

void SpecialOfferManager::SetPurchased(const std::string&, std::function<void()> onHideCallBack) {
    if (const StoreItemData* row = Row()) GrantRow(*row, std::move(onHideCallBack));
}

void SpecialOfferManager::GrantRow(StoreItemData row, std::function<void()> onHideCallBack) {
    const std::vector<GameRewardItem> rewards = OfferPurchase::Copy(row.Rewards);
    OfferPurchase::Grant(rewards, rewards, row.Price, kNames.source, kNames.detail, kNames.firstPurchase,
                         std::move(onHideCallBack));
    SaveData();
}

// The bought mark and the cleared timer are written before the map button is rechecked, so the
// check sees the new state. Clearing the timer also matters to StarterPackManager, which hides its
// pack in hospital 1 while this key is running.
void SpecialOfferManager::SaveData() {
    OfferKeys::Set("SpecialOffer_purchased", 1);
    OfferTime::Clear(kTimeKey);
    if (OfferPurchase::MapButtonsShown()) MapButtonController::Instance()->CheckShowBtnSpecialOffer();
}

void SpecialOfferManager::ResetData() {
    OfferKeys::Set("SpecialOffer_showed1", 0);
    OfferKeys::Set("SpecialOffer_showed2", 0);
}

}  // namespace game
