#pragma once
// The upgrade subsystem's accessors of the player's progress that other subsystems call: the player's
// level on the current world map and the doctors owned per specialty in the current hospital. Least
// form: only these operations; the upgrade ranks come with the upgrade subsystem. Static; main thread.
#include <string>
#include <vector>

namespace game {

// The doctors hired for one specialty: their count and each one's gender (1 a man, 0 a woman).
struct DoctorItem {
    int numDoctor = 0;
    std::vector<int> IdGender;  // empty while none is hired (saved as null)

    std::string ToJson() const;
    static DoctorItem FromJson(const std::string& text);
};

class GameData {
public:
    // The player's level on the current world map; 1 while no data manager exists.
    static int OnGetLevel();
    // The record under "Doctor" + id in the current hospital's store; an empty one is stored first
    // when none is.
    static DoctorItem GetDataDoctor(int id);
    // One more doctor of that gender for the specialty.
    static void SetDataDoctor(int id, int gender);
    // The upgrade rank stored under `key` in that hospital's store; `defaultValue` (not stored) when
    // none is, or while no data manager exists.
    static float GetRankUpgrade(const std::string& key, float defaultValue, int hospitalId);

    // The nurse's tray slots and walking speed for her ranks in the current hospital, from the nurse
    // rows of the loaded upgrade table; the ad bonus on the speed (0 without one).
    static int GetNumTray();
    static float GetSpeedNurse();
    static float GetMoreAdsNurseSpeed();
};

}  // namespace game
