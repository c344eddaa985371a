#pragma once
// Least form of the daily reward: only its daily reset.
namespace game {

class DailyRewardManager {
public:
    // "daily_reward_time" becomes the end of today, "daily_reward_count" 0 (common store).
    static void ResetData();
    // The daily reward's button; least form: it never shows yet.
    static bool CanShowButton() { return false; }
};

}  // namespace game
