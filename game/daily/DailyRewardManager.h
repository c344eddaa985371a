#pragma once
// Least form of the daily reward: only its daily reset.
namespace game {

class DailyRewardManager {
public:
    // "daily_reward_time" becomes the end of today, "daily_reward_count" 0 (common store).
    static void ResetData();
};

}  // namespace game
