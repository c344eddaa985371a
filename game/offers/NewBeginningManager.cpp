/*
 * Decides when the offer is on and books its purchase, with its state in stored keys.
 * CanShowButton is both the test and the trigger: the first call that finds the starter pack over
 * writes the end time, and later calls only ask whether that time is still running. A purchase
 * goes from SetPurchased through GrantRow to SaveData, whose flag closes the offer until ResetData
 * clears it.
 */
#include "game/offers/NewBeginningManager.h"

#include "game/core/GameSetting.h"
#include "game/map/MapButtonController.h"
#include "game/offers/StarterPackManager.h"

namespace game {

const StoreItemData* NewBeginningManager::Row() {
    return OfferRows::Find(&TableStore::NewBeginning, "NewBeginning",
                           GameSetting::_typeUser == TYPE_USER::IAA ? 1 : 0);
}

std::string NewBeginningManager::Sale() { return std::to_string(data().Sale); }

bool NewBeginningManager::CanShowButton() {
    const StoreItemData* row = Row();
    const auto unlock = GameSetting::IDHospital() == 1 ? &TableLevelUnlockFeature::Level_unlock_Starting
                                                       : &TableLevelUnlockFeature::Level_unlock_NewBegin;
    if (!row || !OfferKeys::Unlocked(unlock) || OfferKeys::Get("NewBeginning_purchased") == 1) return false;
    if (OfferTime::IsSet(kTimeKey)) return OfferTime::IsRunning(kTimeKey);
    const bool starterBought = OfferKeys::Get("StarterPack_purchased") == 1;
    // An expired timer counts as ended only while the pack is unbought; a bought pack opens the
    // way through the other flag, whatever its timer says.
    const bool starterEnded = OfferTime::HasPassed(StarterPackManager::kTimeKey) && !starterBought;
    if (!starterEnded && !starterBought) return false;
    // Asking arms the timer, so a mere query starts the countdown. It is reached only while no end
    // time is set, hence a repeated call cannot extend the offer.
    Time(std::to_string(row->Time));
    return true;
}

bool NewBeginningManager::CanAutoShowPopup() {
    if (!CanShowButton() || OfferKeys::Get("NewBeginning_showed", 0) != 0) return false;
    // The record is written before the popup opens, so a yes is given once. ResetData leaves this
    // key alone, so a restarted offer does not open by itself again.
    OfferKeys::Set("NewBeginning_showed", 1);
    return true;
}

bool NewBeginningManager::IsEndTimeCountDown() {
    const std::optional<double> left = OfferTime::Remaining(kTimeKey);
    // The fraction is cut off, so 0.9 seconds left already counts as ended, while 1.0 does not.
    // With no end time there is nothing to end and the answer is false.
    return left && static_cast<int>(*left) < 1;
}

void NewBeginningManager::SetPurchased(const std::string&, std::function<void()> onHideCallBack) {
    if (const StoreItemData* row = Row()) GrantRow(*row, std::move(onHideCallBack));
}

void NewBeginningManager::GrantRow(StoreItemData row, std::function<void()> onHideCallBack) {
    const std::vector<GameRewardItem> rewards = OfferPurchase::Copy(row.Rewards);
    OfferPurchase::Grant(rewards, rewards, row.Price, kNames.source, kNames.detail, kNames.firstPurchase,
                         std::move(onHideCallBack));
    SaveData();
}

void NewBeginningManager::SaveData() {
    OfferKeys::Set("NewBeginning_purchased", 1);
    if (!OfferPurchase::MapButtonsShown()) return;
    MapButtonController::Instance()->CheckShowBtnStarterPack();
    MapButtonController::Instance()->CheckShowBtnNewBeginning();
}

void NewBeginningManager::ResetData() {
    OfferTime::Clear(kTimeKey);
    OfferKeys::Set("NewBeginning_purchased", 0);
    OfferKeys::Set("NewBeginning_renew", 0);
}

}  // namespace game
