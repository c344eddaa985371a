#include "game/offers/PickOneOfferManager.h"

#include <chrono>

#include "game/data/DataManager.h"
#include "game/offers/OfferKeys.h"
#include "game/startup/TimeUtils.h"

namespace game {

void PickOneOfferManager::SaveData(int) { OfferKeys::Set("PickOne_purchased", 1); }

int PickOneOfferManager::CoutWinLevel() {
    DataModel* model = DataManager::GetDataModel();
    return model ? model->iap.GetInt("AutoShowPickOneLV") : 0;
}

void PickOneOfferManager::CoutWinLevel(int value) {
    if (DataModel* model = DataManager::GetDataModel()) model->iap.SetInt("AutoShowPickOneLV", value);
}

void PickOneOfferManager::ResetData() {
    DataModel* model = DataManager::GetDataModel();
    if (!model) return;
    model->iap.SetInt("AutoShowPickOne", 0);
    const std::string again = model->iap.GetString("TimePickOneAgain");
    if (!again.empty() && TimeUtils::IsAheadOfServerTime(again, std::chrono::minutes(1))) return;
    model->iap.SetString("TimePickOneAgain", "");
    model->iap.SetString("TimePickOne", "");
    for (const char* key :
         {"AutoShowPickOneLV", "BuyPickOne1", "BuyPickOne2", "BuyPickOne3", "BuyPickOneAll"})
        model->iap.SetInt(key, 0);
}

}  // namespace game
