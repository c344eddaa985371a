/*
 * Answers the map button's questions from the stored task slots and moves the chest track's day
 * counter. SaveData stamps each finished day with the game clock, and ResetData measures from that
 * stamp to the next day's start to decide whether the track goes on. The popup's opened flag and
 * the slots' states together feed CanShowNoti.
 */
#include "game/daily/HappinessManager.h"

#include <chrono>

#include "game/core/GameConfigManager.h"
#include "game/core/GameSetting.h"
#include "game/core/GameUtils.h"
#include "game/daily/TableHappinessConfig.h"
#include "game/data/DataManager.h"
#include "game/startup/DateTimeUtils.h"
#include "game/startup/TimeUtils.h"
#include "game/tutorial/TutorialManage.h"
#include "game/upgrade/GameData.h"

namespace game {
namespace {

DataHappinessTask* Store() {
    DataModel* model = DataManager::GetDataModel();
    return model ? &model->happiness : nullptr;
}

// With all set it asks whether the three slots all have the state, otherwise whether at least one
// has. The first slot whose match differs from all settles the answer. Without a store both
// questions give false.
bool AnySlot(HappinessTaskState state, bool all) {
    DataHappinessTask* store = Store();
    if (!store) return false;
    for (int slot = 1; slot <= 3; ++slot) {
        const bool match = store->GetHappinessTaskData(slot).State == state;
        if (match != all) return match;
    }
    return all;
}

}  // namespace

bool HappinessManager::CanShowButton() {
    return GameSetting::Open_Event_Happines == 1 &&
           GameData::OnGetLevel() >= GameSetting::LevelUnlock_Event_Happines;
}

bool HappinessManager::IsUnlocked() {
    return GameUtils::CheckUnlockFeature(GameSetting::LevelUnlock_Event_Happines);
}

bool HappinessManager::CheckAllTaskCompleted() { return AnySlot(HappinessTaskState::Completed, true); }

bool HappinessManager::CanClaimReward() { return AnySlot(HappinessTaskState::Claim, false); }

bool HappinessManager::CanShowNoti() {
    DataHappinessTask* store = Store();
    return store && TutorialManage::HasTutorial(kTutorialKey) &&
           (CanClaimReward() || store->GetInt(DataHappinessTask::kOpenHappiness, 0) == 0);
}

void HappinessManager::SaveData() {
    DataHappinessTask* store = Store();
    if (!store) return;
    const GameConfigManager* config = GameConfigManager::Instance();
    const int days = config ? static_cast<int>(config->tableHappinessConfig.datas.size()) : 0;
    const int day = store->GetInt(DataHappinessTask::kDay, 0);
    // With seven chests day 6 becomes 7 and day 7 becomes 1; an absent or empty table also gives
    // 1.
    store->SetInt(DataHappinessTask::kDay, day < days ? day + 1 : 1);
    store->SetString(DataHappinessTask::kTime,
                     DateTimeUtils::ToStringFormatExact(TimeUtils::GetStableServerTime()));
}

void HappinessManager::ResetData() {
    DataHappinessTask* store = Store();
    if (!store) return;
    store->DropSlots();
    store->SetInt(DataHappinessTask::kOpenHappiness, 0);
    DateTime last = DateTimeUtils::MinValue();
    if (!DateTimeUtils::TryParseExactFormat(store->GetString(DataHappinessTask::kTime), last))
        last = DateTimeUtils::MinValue();
    // An unreadable stamp counts as MinValue and restarts the track. If days turn at midnight, a
    // reset on Wednesday measures to Thursday 00:00: a stamp from Tuesday 10:00 is 38 hours back
    // and keeps the day, one from Monday 20:00 is 52 hours back and clears it.
    if (TimeUtils::GetTomorrowTimeStamp() - last >= std::chrono::days(2))
        store->SetInt(DataHappinessTask::kDay, 0);
}

}  // namespace game
