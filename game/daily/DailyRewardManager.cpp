/*
 * Decides when the daily gift is available and what it contains, from values saved in the common
 * store: the end of the current window, the number of gifts counted in it, and a flag for the
 * player's first free gift. CanShowButton opens a window when none is saved, and CanWatchAds adds
 * the limit. A grant calls RandomReward and then SaveData, while ResetData starts a fresh window
 * with the count at 0.
 */
#include "game/daily/DailyRewardManager.h"

#include <algorithm>
#include <chrono>

#include "engine/core/Log.h"
#include "engine/io/Random.h"
#include "game/core/GameConfigManager.h"
#include "game/core/GameSetting.h"
#include "game/core/GameUtils.h"
#include "game/data/DataManager.h"
#include "game/startup/DataLoginUtils.h"
#include "game/startup/DateTimeUtils.h"
#include "game/startup/TimeUtils.h"
#include "game/upgrade/GameData.h"

namespace game {
namespace {

DataCommon* Common() {
    DataModel* model = DataManager::GetDataModel();
    return model ? &model->common : nullptr;
}

// The cast drops the fraction, so 59.9 s left reads as 59 and anything under a second as 0, which
// callers treat as ended.
int WholeSecondsTo(DateTime target) {
    const auto left =
        std::chrono::duration_cast<std::chrono::seconds>(target - TimeUtils::GetStableServerTime());
    return static_cast<int>(left.count());
}

}  // namespace

int DailyRewardManager::idReward = 0;

ConfigBoxRewardData DailyRewardManager::data() {
    GameConfigManager* config = GameConfigManager::Instance();
    return config ? config->tableConfigBoxReward.AdsMap : ConfigBoxRewardData{};
}

int DailyRewardManager::CurrentTimes() {
    DataCommon* common = Common();
    return common ? common->GetInt(kCount, 0) : 0;
}

void DailyRewardManager::CurrentTimes(int value) {
    if (DataCommon* common = Common()) common->SetInt(kCount, value);
}

int DailyRewardManager::FirstTimeFreeDailyReward() {
    DataCommon* common = Common();
    return common ? common->GetInt(kFirstTimeFree, 0) : 0;
}

void DailyRewardManager::FirstTimeFreeDailyReward(int value) {
    if (DataCommon* common = Common()) common->SetInt(kFirstTimeFree, value);
}

std::string DailyRewardManager::Time() {
    DataCommon* common = Common();
    return common ? common->GetString(kTime, "") : "";
}

// Takes a length in seconds but stores a date, which is what the getter of the same name returns:
// "3600" at 10:00 saves 11:00. Text that is not a number is logged and leaves the saved end as it
// was.
void DailyRewardManager::Time(const std::string& seconds) {
    DataCommon* common = Common();
    if (!common) return;
    double value = 0;
    try {
        value = std::stod(seconds);
    } catch (const std::exception&) {
        engine::Log::Warning("daily", "gift window of " + seconds + " seconds is not a number");
        return;
    }
    const auto end = TimeUtils::GetStableServerTime() + std::chrono::duration_cast<std::chrono::milliseconds>(
                                                            std::chrono::duration<double>(value));
    common->SetString(kTime, DateTimeUtils::ToStringFormatExact(end));
}

std::string DailyRewardManager::SecondsToEndOfDay() {
    return std::to_string(WholeSecondsTo(TimeUtils::GetTomorrowTimeStamp()));
}

bool DailyRewardManager::CanShowButton() {
    if (!GameUtils::CheckUnlockFeature(data().LevelUnlock)) return false;
    const std::string time = Time();
    if (time.empty()) {
        // An empty end means that no window has been saved yet; asking is what opens it, so this
        // test also writes.
        Time(SecondsToEndOfDay());
        return true;
    }
    DateTime end;
    if (!DateTimeUtils::TryParseExactFormat(time, end)) return false;
    return WholeSecondsTo(end) > 0;
}

int DailyRewardManager::MaxTimes() {
    const ConfigBoxRewardData box = data();
    GameConfigManager* config = GameConfigManager::Instance();
    const int tier = GameSetting::CheckCountry(DataLoginUtils::PlayerCountryCode());
    const bool nonPayer = GameSetting::TotalBuyIAP() == 0;
    // Example with Free 1, Num 5 and LimitAdsMap 3: a player of tier 2 or 3 who has bought nothing
    // gets 4 from level 7 on, others get 6.
    if (config && nonPayer && (tier == 2 || tier == 3) && GameData::OnGetLevel() >= 7)
        return box.Free + config->tableGameConfig.LimitAdsMap;
    return box.Free + box.Num;
}

bool DailyRewardManager::CanWatchAds() { return CanShowButton() && CurrentTimes() < MaxTimes(); }

bool DailyRewardManager::CanShowNoti() { return CanShowButton() && CurrentTimes() == 0; }

// Unlike CanShowButton this never opens a window: no end, or an unreadable one, gives -1, and a
// past end gives 0 or less.
int DailyRewardManager::GetTimeCountDown() {
    DateTime end;
    const std::string time = Time();
    if (time.empty() || !DateTimeUtils::TryParseExactFormat(time, end)) return -1;
    return WholeSecondsTo(end);
}

std::vector<GameRewardItem> DailyRewardManager::RandomReward() {
    GameConfigManager* config = GameConfigManager::Instance();
    if (!config || config->tableRewardConfig.AdsMap.empty()) return {};
    const auto& rows = config->tableRewardConfig.AdsMap;
    const int count = static_cast<int>(rows.size());
    // Rows below kFreeRows are for the free gift, the rest for ads: if 3 of 10 rows were free, the
    // draws would come from 0 to 2 and from 3 to 9.
    if (CurrentTimes() == 0) {
        idReward = engine::Random::Range(0, std::min(kFreeRows, count));
        // The player's first free gift is fixed to row 0; ResetData does not clear the flag, so
        // later days keep the random draw.
        if (FirstTimeFreeDailyReward() == 0) {
            idReward = 0;
            FirstTimeFreeDailyReward(1);
        }
    } else {
        // A table without ad rows falls back to the free ones rather than reading past its end.
        idReward =
            count > kFreeRows ? engine::Random::Range(kFreeRows, count) : engine::Random::Range(0, count);
    }
    const ConfigRewardData& row = rows[idReward];
    std::vector<GameRewardItem> gift;
    if (row.Coin > 0)
        gift.push_back(GameRewardItem::CreateNew(static_cast<int>(REWARD_TYPE::COIN), row.Coin, -1));
    if (row.Gem > 0)
        gift.push_back(GameRewardItem::CreateNew(static_cast<int>(REWARD_TYPE::GEM), row.Gem, -1));
    if (row.Boost >= 1)
        for (const GameRewardItem& boost : GameUtils::RandomBoost(row.Boost)) gift.push_back(boost);
    return gift;
}

void DailyRewardManager::SaveData() { CurrentTimes(CurrentTimes() + 1); }

void DailyRewardManager::ResetData() {
    if (!Common()) return;
    Time(SecondsToEndOfDay());
    CurrentTimes(0);
}

}  // namespace game
