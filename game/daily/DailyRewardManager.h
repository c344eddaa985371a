#pragma once
// The daily gift's rules (common store): the gift window that closes at the end of the game clock's
// day, the day's count against its limit, and the gift draw shared with the map's gift-by-ad button.
// Static; main thread only.
#include <string>
#include <vector>

#include "game/core/GameRewardItem.h"
#include "game/core/TableConfigBoxReward.h"

namespace game {

class DailyRewardManager {
public:
    static constexpr const char* kCount = "daily_reward_count";
    static constexpr const char* kTime = "daily_reward_time";
    static constexpr const char* kFirstTimeFree = "FirstTimeFreeDailyReward";
    static constexpr int kFreeRows = 3;  // rows 0..2 are the free gifts, the rest the ad gifts

    // Row index of the last draw.
    static int idReward;

    // The gift box configuration (`AdsMap`); a default record without a loaded configuration.
    static ConfigBoxRewardData data();
    static int CurrentTimes();
    static void CurrentTimes(int value);
    static int FirstTimeFreeDailyReward();
    static void FirstTimeFreeDailyReward(int value);
    static std::string Time();
    // Stores the game clock plus `seconds` (a number as text).
    static void Time(const std::string& seconds);

    // Whether the gift is offered now; a fresh player's window is armed here, up to the end of today.
    static bool CanShowButton();
    static int MaxTimes();
    static bool CanWatchAds();
    static bool CanShowNoti();
    // Whole seconds to the end of the window; -1 when it is unset or unreadable.
    static int GetTimeCountDown();
    static std::vector<GameRewardItem> RandomReward();
    static void SaveData();
    // The new-day reset: the window runs to the end of the new day and the count starts over.
    static void ResetData();

private:
    static std::string SecondsToEndOfDay();
};

}  // namespace game
