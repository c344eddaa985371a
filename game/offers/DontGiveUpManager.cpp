/*
 * Decides when the offer is armed, builds its pack and grants it. `CanAutoShowPopup` reads the
 * loss counters and starts the period; `CanShowButton` then only reports whether that period runs.
 * The pack joins the offer row with the reward row picked by `typeLose`, and the ways to buy all
 * end in `GrantPack`, which grants and then calls `SaveData`.
 */
#include "game/offers/DontGiveUpManager.h"

#include "game/core/GameConfigManager.h"
#include "game/core/GameSetting.h"
#include "game/map/MapButtonController.h"

namespace game {

const StoreItemData* DontGiveUpManager::Row() {
    return OfferRows::Find(&TableStore::DontGiveUp, "DontGiveUp", 0);
}

// Anything out of range falls back to 0, so the result can be cast to an unsigned index.
int DontGiveUpManager::RewardRowOf(int type) { return type >= 1 && type <= 6 ? type - 1 : 0; }

const ItemRewardDontGiveUp* DontGiveUpManager::dataReward() {
    GameConfigManager* config = GameConfigManager::Instance();
    if (!config) return nullptr;
    const auto& rows = config->tableRewardDontGiveUp.datas;
    const size_t index = static_cast<size_t>(RewardRowOf(typeLose));
    if (index < rows.size()) return &rows[index];
    // Logged once, since callers may ask for the row again and again. The null makes
    // `CanAutoShowPopup` refuse.
    OfferRows::LogOnce(std::string(TableRewardDontGiveUp::TABLE_NAME) + " has no row " +
                       std::to_string(index) + " (" + std::to_string(rows.size()) +
                       " rows): the offer stays closed");
    return nullptr;
}

std::vector<GameRewardItem> DontGiveUpManager::Pack(const StoreItemData& row,
                                                    const ItemRewardDontGiveUp& reward) {
    std::vector<GameRewardItem> pack;
    // Ids and amounts are parallel lists; the loop stops at the shorter, so an id without an
    // amount is dropped.
    for (size_t i = 0; i < row.ListRewardID.size() && i < row.ListReward.size(); ++i)
        pack.push_back(GameRewardItem::CreateNew(row.ListRewardID[i], row.ListReward[i], 0));
    for (const GameRewardItem& item : reward.Rewards)
        pack.push_back(GameRewardItem::CreateNew(item.type, item.quantity, 0));
    return pack;
}

bool DontGiveUpManager::CanShowButton() {
    return Row() && OfferKeys::Unlocked(&TableLevelUnlockFeature::Level_unlock_DontGiveUp) &&
           OfferTime::IsRunning(kTimeKey);
}

// A true result changes state: it restarts the period and clears the loss counters, so call it
// only when the popup is to open.
bool DontGiveUpManager::CanAutoShowPopup() {
    const StoreItemData* row = Row();
    if (!row || !dataReward() || !OfferKeys::Unlocked(&TableLevelUnlockFeature::Level_unlock_DontGiveUp))
        return false;
    // The first branch works once, as its flag is saved. After that `streakLoseDontGiveUp1` must
    // reach 2 or `streakLoseDontGiveUp2` must reach 4: with the flag set, 1 and 3 refuse, while 2
    // and 0 arm.
    if (GameSetting::streakLoseDontGiveUp1 == 1 && OfferKeys::Get("DontGiveUp_showed") == 0) {
        OfferKeys::Set("DontGiveUp_showed", 1);
    } else if (GameSetting::streakLoseDontGiveUp1 <= 1 && GameSetting::streakLoseDontGiveUp2 < 4) {
        return false;
    }
    // Each arming starts the period again from now.
    Time(std::to_string(row->Time));
    // Both counters restart, so the next arming needs fresh losses.
    GameSetting::streakLoseDontGiveUp1 = 0;
    GameSetting::streakLoseDontGiveUp2 = 0;
    return true;
}

// Without a row nothing is granted and the callback is not run.
void DontGiveUpManager::SetPurchased(const std::string&, std::function<void()> onHideCallBack) {
    if (const StoreItemData* row = Row()) GrantRow(*row, std::move(onHideCallBack));
}

void DontGiveUpManager::GrantRow(StoreItemData row, std::function<void()> onHideCallBack) {
    // With no reward row, the offer row's own `Rewards` are granted instead of a joined pack.
    const ItemRewardDontGiveUp* reward = dataReward();
    GrantPack(reward ? Pack(row, *reward) : OfferPurchase::Copy(row.Rewards), row.Price,
              std::move(onHideCallBack));
}

void DontGiveUpManager::GrantPack(const std::vector<GameRewardItem>& pack, float price,
                                  std::function<void()> onHideCallBack) {
    OfferPurchase::Grant(pack, pack, price, kNames.source, kNames.detail, kNames.firstPurchase,
                         std::move(onHideCallBack));
    SaveData();
}

void DontGiveUpManager::SaveData() {
    OfferKeys::Set("DontGiveUp_purchased", 1);
    if (!OfferPurchase::MapButtonsShown()) return;
    // Ends the period before the button is refreshed, so that the refresh sees an offer that no
    // longer runs. Off the map the method has already returned with just the purchase flag set.
    Time("0");
    MapButtonController::Instance()->CheckShowBtnDontGiveUp();
}

}  // namespace game
