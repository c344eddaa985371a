#include "game/daily/DailyRewardManager.h"

#include <chrono>

#include "game/data/DataManager.h"
#include "game/startup/DateTimeUtils.h"
#include "game/startup/TimeUtils.h"

namespace game {

int DailyRewardManager::GetTimeCountDown() {
    DataModel* model = DataManager::GetDataModel();
    DateTime end = TimeUtils::GetTomorrowTimeStamp();
    if (model) DateTimeUtils::TryParseExactFormat(model->common.GetString("daily_reward_time", ""), end);
    if (end <= TimeUtils::GetStableServerTime()) end = TimeUtils::GetTomorrowTimeStamp();
    const std::chrono::duration<double> left = end - TimeUtils::GetStableServerTime();
    return static_cast<int>(left.count());
}

void DailyRewardManager::ResetData() {
    DataModel* model = DataManager::GetDataModel();
    if (!model) return;
    model->common.SetString("daily_reward_time",
                            DateTimeUtils::ToStringFormatExact(TimeUtils::GetTomorrowTimeStamp()));
    model->common.SetInt("daily_reward_count", 0);
}

}  // namespace game
