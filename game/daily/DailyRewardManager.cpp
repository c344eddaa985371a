#include "game/daily/DailyRewardManager.h"

#include "game/data/DataManager.h"
#include "game/startup/TimeUtils.h"

namespace game {

void DailyRewardManager::ResetData() {
    DataModel* model = DataManager::GetDataModel();
    if (!model) return;
    model->common.SetString("daily_reward_time",
                            DateTimeUtils::ToStringFormatExact(TimeUtils::GetTomorrowTimeStamp()));
    model->common.SetInt("daily_reward_count", 0);
}

}  // namespace game
