#pragma once
// The happiness tasks' rules: whether the feature shows and is open, the slots' summary tests for the
// map's button, the day counter of the chest track and the daily reset. Static, no state of its own;
// days are measured on the game clock. Main thread only.
namespace game {

class HappinessManager {
public:
    static constexpr const char* kTutorialKey = "happinesss";

    // Switched on remotely and unlocked at the player's level.
    static bool CanShowButton();
    static bool IsUnlocked();
    static bool CheckAllTaskCompleted();
    static bool CanClaimReward();
    static bool CanShowNoti();
    // A day with every task claimed: the track moves on one day (back to 1 after the last) and the
    // day is stamped.
    static void SaveData();
    // The new day: fresh slots, the popup unseen, and the track back to 0 after a missed day.
    static void ResetData();
};

}  // namespace game
