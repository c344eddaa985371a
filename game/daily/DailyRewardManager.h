#pragma once
// Least form of the daily reward: its daily reset, and the map button that is always offered, counting
// down to the end of the reward's day.
namespace game {

class DailyRewardManager {
public:
    // "daily_reward_time" becomes the end of today, "daily_reward_count" 0 (common store).
    static void ResetData();
    static bool CanShowButton() { return true; }
    // Whole seconds from the game clock to "daily_reward_time", or to the end of today when unset.
    static int GetTimeCountDown();
};

}  // namespace game
