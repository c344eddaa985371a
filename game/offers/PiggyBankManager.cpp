#include "game/offers/PiggyBankManager.h"

#include <chrono>

#include "game/core/GameSetting.h"
#include "game/data/DataManager.h"
#include "game/startup/TimeUtils.h"

namespace game {

void PiggyBankManager::ResetData() {
    DataModel* model = DataManager::GetDataModel();
    if (!model || GameSetting::piggyRemote == 0) return;
    DateTime last;
    DateTimeUtils::TryParseExactFormat(model->iap.GetString("PiggyBank_time"), last);
    if (TimeUtils::GetTomorrowTimeStamp() - last >= std::chrono::days(3) &&
        model->iap.GetInt("PiggyBank_purchased") == 0) {
        model->iap.SetString("PiggyBank_time", "");
        model->iap.SetInt("PiggyBank_gem", 0);
    }
}

}  // namespace game
