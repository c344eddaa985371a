// The daily reset of DataManager: once per day of the game clock.
#include <chrono>

#include "game/core/GameSetting.h"
#include "game/daily/DailyRewardManager.h"
#include "game/daily/HappinessManager.h"
#include "game/daily/SeasonPassManager.h"
#include "game/data/DataManager.h"
#include "game/events/EventEndLessController.h"
#include "game/map/MapController.h"
#include "game/map/MysteriousGiftController.h"
#include "game/offers/DontGiveUpManager.h"
#include "game/offers/GreatDealsManager.h"
#include "game/offers/NeverGiveUpManager.h"
#include "game/offers/PickOneOfferManager.h"
#include "game/offers/PiggyBankManager.h"
#include "game/offers/SpecialOfferManager.h"
#include "game/offers/UIOnePurchaseOnly.h"
#include "game/startup/TimeUtils.h"

namespace game {

void DataManager::CheckResetNewDay() {
    DataCommon& common = dataModel.common;
    // Each check stores this boundary, and the next check compares its own with it. If the stored
    // one is the 10th at 00:00 and the new one the 11th at 00:00, the difference is exactly one
    // day and the reset runs; within the same day it is zero. An absence of several days still
    // gives a single reset.
    const DateTime endOfToday = TimeUtils::GetTomorrowTimeStamp();
    // On the very first check there is nothing to compare, so the counters stay and only the
    // boundary is stored.
    if (common.HasKey("time_next_day")) {
        DateTime stored;
        // Unreadable text leaves the minimum date, which lies far more than a day back, so the
        // reset runs and a good value is stored afterwards.
        DateTimeUtils::TryParseExactFormat(common.GetString("time_next_day", "0"),
                                           stored);  // MinValue when broken
        if (endOfToday - stored >= std::chrono::days(1)) ResetDailyCounters();
    }
    // Outside the day test, so this runs on every check.
    GameSetting::ResetDataWinStreak();
    // Has to come after the comparison; stored earlier, the difference would be zero and no reset
    // would run.
    common.SetString("time_next_day", DateTimeUtils::ToStringFormatExact(endOfToday));
}

void DataManager::ResetDailyCounters() {
    DataCommon& common = dataModel.common;
    MapController::RandomMCPopup();
    for (const char* key : {"Show_SSP_Firstime", "Show_DailyReward", "heart_ads_count"})
        common.SetInt(key, 0);
    common.SetString("heart_ads_next_time", "0");
    common.SetInt("gamewin_ads_count", 0);
    common.SetString("gamewin_ads_next_time", "0");
    common.SetInt("gamelose_ads_count", 0);
    common.SetString("gamelose_ads_next_time", "0");
    // This counter lives in the purchase store, not in the common one.
    dataModel.iap.SetInt("ShowEventEndlessWin", 0);
    for (const char* key : {"CountAdsNurseSpeed", "CountAdsDoctorSpeed", "CointAdsCusPatience",
                            "CointAdsCoinEarning", "UpgradeAdsCoinCount"})
        common.SetInt(key, 0);
    // While SkipLoseCount is above zero, both pass-level ad counters carry over into the new day.
    if (common.GetInt("SkipLoseCount", 0) <= 0) {
        common.SetInt("WatchAdsPassLeve", 0);
        common.SetInt("CountWatchAdsPassLeve", 0);
    }
    GreatDealsManager::ResetData();
    DontGiveUpManager::ResetData();
    NeverGiveUpManager::ResetData();
    SpecialOfferManager::ResetData();
    DailyRewardManager::ResetData();
    MysteriousGiftController::ResetData();
    PiggyBankManager::ResetData();
    SeasonPassManager::ResetData();
    EventEndLessController::ResetData();
    HappinessManager::ResetData();
    PickOneOfferManager::ResetData();
    common.SetInt("dgu_ads_count", 0);
    UIOnePurchaseOnly::isFirstSessionOfDay(false);
}

}  // namespace game
