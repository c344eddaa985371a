/*
 * Reads and writes the login calendar's position through the dailyBonus part of the data model,
 * going back to the model on each access rather than caching it. Without a model, numbers read as
 * 0 and writes are dropped. CanAutoShowPopup puts the level and first-launch rules on top of
 * GetTimeDailyBonus, and SaveDailyBonusState stores the date which that test later compares.
 */
#include "game/daily/DailyBonusManager.h"

#include <chrono>

#include "engine/io/Prefs.h"
#include "game/core/GameConfigManager.h"
#include "game/data/DataManager.h"
#include "game/startup/DateTimeUtils.h"
#include "game/startup/TimeUtils.h"
#include "game/upgrade/GameData.h"

namespace game {
namespace {

DataDailyBonus* Store() {
    DataModel* model = DataManager::GetDataModel();
    return model ? &model->dailyBonus : nullptr;
}

int Get(const char* key) {
    DataDailyBonus* store = Store();
    return store ? store->GetInt(key, 0) : 0;
}

void Set(const char* key, int value) {
    if (DataDailyBonus* store = Store()) store->SetInt(key, value);
}

}  // namespace

int DailyBonusManager::LastDay() { return Get(kLastDay); }
void DailyBonusManager::LastDay(int value) { Set(kLastDay, value); }
int DailyBonusManager::RoundLogin() { return Get(kRoundLogin); }
void DailyBonusManager::RoundLogin(int value) { Set(kRoundLogin, value); }
int DailyBonusManager::KeyDailyBonus() { return Get(kKeyDailyBonus); }
void DailyBonusManager::KeyDailyBonus(int value) { Set(kKeyDailyBonus, value); }

bool DailyBonusManager::GetTimeDailyBonus() {
    DataDailyBonus* store = Store();
    if (!store) return false;
    // A missing or unreadable date counts as the earliest one, which makes a claim due for a
    // player who has none saved.
    DateTime last = DateTimeUtils::MinValue();
    if (!DateTimeUtils::TryParseExactFormat(store->GetString(kNextTime, ""), last))
        last = DateTimeUtils::MinValue();
    // Both sides are ends of days, so a claim on Monday gives 0 for the rest of Monday and 1.0 on
    // Tuesday, whatever the hour of the claim.
    const std::chrono::duration<double, std::ratio<86400>> days = TimeUtils::GetTomorrowTimeStamp() - last;
    return days.count() >= 1.0;
}

bool DailyBonusManager::CanAutoShowPopup() {
    GameConfigManager* config = GameConfigManager::Instance();
    if (!config) return false;
    if (GameData::OnGetLevel() < config->tableLevelUnlockFeature.Level_unlock_dailyBonus) return false;
    if (!GetTimeDailyBonus()) return false;
    // No calendar at the very first launch of a fresh player.
    if (config->tableGameConfig.ControlDailyBonus == 1 && engine::Prefs::GetInt("session_count", 0) <= 1 &&
        LastDay() == 0)
        return false;
    return true;
}

void DailyBonusManager::SaveDailyBonusState() {
    DataDailyBonus* store = Store();
    if (!store) return;
    const int lastDay = LastDay() + 1;
    // Uses the position before it wraps: from 29, lastDay is 30, 30 / 30 adds one round and the
    // position goes back to 0; from 4, 5 / 30 adds nothing.
    RoundLogin(RoundLogin() + lastDay / kDaysPerRound);
    store->SetString(kNextTime, DateTimeUtils::ToStringFormatExact(TimeUtils::GetTomorrowTimeStamp()));
    LastDay(lastDay == kDaysPerRound ? 0 : lastDay);
}

const std::vector<DailyBonusItemData>& DailyBonusManager::Rows() {
    static const std::vector<DailyBonusItemData> none;
    GameConfigManager* config = GameConfigManager::Instance();
    return config ? config->tableDailyBonus.datas : none;
}

}  // namespace game
