#pragma once
// The settings of the watch-an-ad offers of gems and coins, written from the "AdsMoreRemote" rows
// "MoreGem" and "MoreCoin" (ConnectDB::LoadConfigdicAdsUpgrade); 0 until then. Least form: the
// static settings; the offers' logic comes with the store.
namespace game {

class AdsFreeManager {
public:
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
};

}  // namespace game
