#pragma once
// The don't-give-up offer for players who keep losing: the map's chain arms it after the first counted
// loss, then after repeated losses of one level or losses spread over new levels (the loss counters of
// GameSetting, in memory only), and its pack adds the rewards of the way the last level was lost
// ("Reward_DontGiveUp"). Its button only shows a running period; it never arms itself. State in the IAP
// store; static, main thread.
#include <functional>
#include <string>
#include <vector>

#include "game/offers/OfferKeys.h"
#include "game/offers/OfferPurchase.h"
#include "game/offers/OfferRow.h"
#include "game/offers/TableRewardDontGiveUp.h"

namespace game {

class DontGiveUpManager : public OfferTimer<DontGiveUpManager> {
public:
    static constexpr const char* kTimeKey = "DontGiveUp_time";
    static constexpr OfferNames kNames{"DontGiveUp", "Buy_DontGive", "Buy_DontGive", "DontGive"};

    // How the last level was lost or what it asked (written by level play); picks the reward row.
    static inline int typeLose = 0;

    static const StoreItemData* Row();  // row 0 of `DontGiveUp`
    static inline const OfferRow<DontGiveUpManager> data{};
    // The "Reward_DontGiveUp" row of `typeLose` (1..6 -> rows 0..5, anything else row 0), or null.
    static const ItemRewardDontGiveUp* dataReward();
    static int RewardRowOf(int typeLose);
    // The pack sold: the row's rewards, then the lose-kind rewards, as a new list.
    static std::vector<GameRewardItem> Pack(const StoreItemData& row, const ItemRewardDontGiveUp& reward);

    static bool CanShowButton();
    static bool CanAutoShowPopup();
    // Grants the current row with the current lose-kind rewards.
    static void SetPurchased(const std::string& location, std::function<void()> onHideCallBack);
    // Grants `pack`, bought at the row's price.
    static void GrantPack(const std::vector<GameRewardItem>& pack, float price,
                          std::function<void()> onHideCallBack);
    static void GrantRow(StoreItemData row, std::function<void()> onHideCallBack);
    // Marks it bought; on the map it also ends the running period.
    static void SaveData();
    static void ResetData() {}
};

}  // namespace game
