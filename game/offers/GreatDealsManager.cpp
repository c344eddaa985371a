#include "game/offers/GreatDealsManager.h"

#include <chrono>

#include "game/data/DataManager.h"
#include "game/offers/OfferKeys.h"
#include "game/startup/TimeUtils.h"

namespace game {

void GreatDealsManager::SaveData() { OfferKeys::Set("GreatDeals_purchased", 1); }

void GreatDealsManager::ResetData() {
    DataModel* model = DataManager::GetDataModel();
    if (!model) return;
    if (TimeUtils::IsAheadOfServerTime(model->common.GetString("TimeResetGreatDeal"), std::chrono::hours(1)))
        return;
    model->common.SetString("TimeResetGreatDeal", "");
    for (const char* key :
         {"GreatDeals_showed", "GreatDeals_showLost", "GreatDeals_showWin", "IconNoticeGreatDeals"})
        model->iap.SetInt(key, 0);
}

int GreatDealsManager::data() {
    DataModel* model = DataManager::GetDataModel();
    return model ? model->iap.GetInt("IDPackGreatDeal", 1) : 1;
}

}  // namespace game
