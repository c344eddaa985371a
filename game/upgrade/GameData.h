#pragma once
// The upgrade subsystem's accessors of the player's progress that other subsystems call: the player's
// level on the current world map, the doctors owned per specialty and the bought upgrade values of the
// current hospital. Least form: only these reads (and the doctor hire); buying comes with the upgrade
// subsystem. Static; main thread.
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
    // The same in the current hospital.
    static float GetRankUpgrade(const std::string& key, float defaultValue);

    // The current hospital's bought value for an upgrade id, or `defaultValue` when none is stored:
    // slot count ("DeviceSlot"), work seconds ("DeviceSpeed"), coins ("RevenueRevenue"), automatic mode
    // ("DeviceAutoDeviceAuto"), patience ("PatiencePatience") and a doctor kind's healing seconds
    // ("_SpeedDoctorHealing"), each followed by the id.
    static float GetSlot(int id, float defaultValue);
    static float GetSpeed(int id, float defaultValue);
    static float GetRevenue(int id, float defaultValue);
    static float GetDeviceAuto(int id, int defaultValue);
    static float GetPatience(int id, float defaultValue);
    static float GetSpeedHealing(int kind, float defaultValue);

    // The nurse's tray slots and walking speed for her ranks in the current hospital, from the nurse
    // rows of the loaded upgrade table; the ad bonus on the speed (0 without one).
    static int GetNumTray();
    static float GetSpeedNurse();
    static float GetMoreAdsNurseSpeed();
};

}  // namespace game
