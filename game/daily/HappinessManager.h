#pragma once
// Least form of the happiness tasks' manager: the daily reset and the map button, always offered,
// open from the event's unlock level and with no task yet to claim.
namespace game {

class HappinessManager {
public:
    static void ResetData();
    static bool CanShowButton() { return true; }
    static bool CanShowNoti() { return false; }
    // The player's level has reached GameSetting::LevelUnlock_Event_Happines.
    static bool IsUnlocked();
};

}  // namespace game
