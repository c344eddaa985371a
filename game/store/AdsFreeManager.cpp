/*
 * Decides whether the free-gem ad can be offered and picks the gem or coin amount per ad by player
 * type, all from the static settings.
 */
#include "game/store/AdsFreeManager.h"

#include "game/data/DataManager.h"
#include "game/services/MaxController.h"
#include "game/upgrade/GameData.h"

namespace game {

bool AdsFreeManager::CanshowAdsFreeGem() {
    DataModel* model = DataManager::GetDataModel();
    // Without a data model the count is taken as 0. With a limit of 5, the offer ends once five
    // are counted, since 5 < 5 fails.
    const int watched = model ? model->common.GetInt(kCountAdsFreeGem, 0) : 0;
    return MaxController::IsRewardedAdReady() && GameData::OnGetLevel() >= LvUnlockGem &&
           watched < limitAdsGem;
}

int AdsFreeManager::GemsPerAd(TYPE_USER type) {
    switch (type) {
        case TYPE_USER::IAP:
            return RewardGemIAP;
        case TYPE_USER::IAA:
            return RewardGemIAA;
        default:
            return RewardGemOganic;
    }
}

int AdsFreeManager::CoinsPerAd(TYPE_USER type) {
    switch (type) {
        case TYPE_USER::IAP:
            return RewardCoinIAP;
        case TYPE_USER::IAA:
            return RewardCoinIAA;
        default:
            return RewardCoinOganic;
    }
}

}  // namespace game
