#include "game/daily/HappinessManager.h"

#include <chrono>

#include "game/data/DataManager.h"
#include "game/core/GameSetting.h"
#include "game/data/DataUtils.h"
#include "game/startup/TimeUtils.h"
#include "game/upgrade/GameData.h"

namespace game {

void HappinessManager::ResetData() {
    DataUtils::DeleteKey("Happiness");
    DataModel* model = DataManager::GetDataModel();
    if (!model) return;
    model->happiness.SetInt("OpenHappiness", 0);
    DateTime last;
    DateTimeUtils::TryParseExactFormat(model->happiness.GetString("Time"), last);
    if (TimeUtils::GetTomorrowTimeStamp() - last >= std::chrono::days(2)) model->happiness.SetInt("Day", 0);
}

bool HappinessManager::IsUnlocked() { return GameData::OnGetLevel() >= GameSetting::LevelUnlock_Event_Happines; }

}  // namespace game
