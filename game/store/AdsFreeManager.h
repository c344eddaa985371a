#pragma once
// The settings of the watch-an-ad offers of gems and coins, written from the "AdsMoreRemote" rows
// "MoreGem" and "MoreCoin" (ConnectDB::LoadConfigdicAdsUpgrade); 0 until then. Static; main thread only.
#include "game/core/Enums.h"

namespace game {

class AdsFreeManager {
public:
    static constexpr const char* kCountAdsFreeGem = "CountAdsFreeGem";
    static constexpr const char* kUpgradeAdsCoinCount = "UpgradeAdsCoinCount";

    static inline int LvUnlockCoin = 0;
    static inline int LvUnlockGem = 0;
    static inline int TimeCoin = 0;
    static inline int TimeGem = 0;
    static inline int typeCoin = 0;
    static inline int typeGem = 0;
    static inline int limitAdsCoin = 0;
    static inline int limitAdsGem = 0;
    static inline int RewardGemIAP = 0;
    static inline int RewardGemIAA = 0;
    static inline int RewardGemOganic = 0;
    static inline int RewardCoinIAP = 0;
    static inline int RewardCoinIAA = 0;
    static inline int RewardCoinOganic = 0;
    static inline int ConditionGem = 0;
    static inline int ConditionCoin = 0;

    // An ad is ready, the player's level reaches the unlock and the lifetime count is under the limit.
    static bool CanshowAdsFreeGem();
    // The amount one ad grants this player type (an unknown type counts as organic).
    static int GemsPerAd(TYPE_USER type);
    static int CoinsPerAd(TYPE_USER type);
};

}  // namespace game
