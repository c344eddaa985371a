#pragma once
// The store catalogue of the player's spend tier ("IAP_Type_1" to "IAP_Type_3"): 24 named lists of
// rows, each empty when the file lacks it. The tier comes from the player's total spend against the
// thresholds of the spend-tier table, each time the catalogue is loaded.
#include <vector>

#include "game/store/StoreItemData.h"
#include "game/store/StoreTypeTable.h"

namespace game {

class TableStore {
public:
    static constexpr const char* TABLE_NAME = "IAP_Type_";

    // Reads the catalogue of the current player's tier; also empties the manager's `tableStore` first.
    static TableStore LoadLocalCfg();
    static TableStore LoadLocalCfg(int tier);
    // 3 when the spend is above row 2's threshold, else 2 when row 1's threshold is at most the spend,
    // else 1 (also when the tier table has fewer than three rows).
    static int SpendTier(float totalSpend, const StoreTypeTable& tiers);

    std::vector<StoreItemData> Pack, Gem, Coin, StarterPack, SpecialOffer, GreatDeals, NewBeginning,
        NeverGiveUp, DontGiveUp, NoAds, PickOne, HolidayOffer_1, HolidayOffer_2, Revive, SeasonPass,
        BonusPass, SeasonPassStore, HelloSummer, USD, Heart, FreeGem, Survival, PackCoin, SaveMe;

    // Every list, in declaration order.
    std::vector<std::vector<StoreItemData>*> Lists();
};
GAME_TABLE_ROW(TableStore, Pack, Gem, Coin, StarterPack, SpecialOffer, GreatDeals, NewBeginning, NeverGiveUp,
               DontGiveUp, NoAds, PickOne, HolidayOffer_1, HolidayOffer_2, Revive, SeasonPass, BonusPass,
               SeasonPassStore, HelloSummer, USD, Heart, FreeGem, Survival, PackCoin, SaveMe)

}  // namespace game
