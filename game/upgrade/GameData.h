#pragma once
// The player's level on the current world map and the current hospital's upgrade state as the level,
// the map and the upgrade rows read it: saved ranks, bought values, the nurse's trays and speed, and
// the doctors hired per specialty. Every read with a default stores the default when the key is
// absent, so the save holds every value the game has used. Static; main thread.
#include <string>
#include <vector>

namespace game {

// The doctors hired for one specialty: their count and each one's gender (1 a man, 0 a woman), in
// hiring order. Saved as {"numDoctor":n,"IdGender":[...]}, with null while none is hired.
struct DoctorItem {
    int numDoctor = 0;
    std::vector<int> IdGender;

    std::string ToJson() const;
    static DoctorItem FromJson(const std::string& text);
};

class GameData {
public:
    static constexpr const char* kRankNurse = "RankNurseItem";
    static constexpr const char* kRankDoctor = "RankDoctorItem";
    static constexpr const char* kRankAutoDevice = "RankAutoDeviceItem";
    static constexpr const char* kRankDevice = "RankDeviceItem";
    static constexpr const char* kRankRevenue = "RankRevenueItem";
    static constexpr const char* kRankPatience = "RankPatienceItem";

    // The player's level on the current world map; 1 while no data manager exists.
    static int OnGetLevel();

    // The float under `key` in the current (or the given) hospital's store; `Default`, stored, when
    // the key is absent. `Default` unstored while no data manager exists.
    static float GetRankUpgrade(const std::string& key, float Default);
    static float GetRankUpgrade(const std::string& key, float Default, int idHos);
    // Counts one upgrade purchase on the current world map, then stores the rank. Returns 0.
    static float SetRankUpgrade(const std::string& key, float SetRank);
    // "Rank" + kind + "Item" + hospital + row number: the key the rows and the devices share.
    static std::string RankKey(const char* prefix, int hospital, int id);

    static int GetNumTray();
    static float GetSpeedNurse();
    static float GetMoreAdsNurseSpeed();

    static float GetSpeedHealing(int IDDoctor, float DefaultSpeedHealing);
    static float SetSpeedHealing(int IDDoctor, float SetSpeedHealing);
    static float GetSlot(int IDDevice, float DefaultSlot);
    static float SetSlot(int IDDevice, float SetSlot);
    static float GetSpeed(int IDDevice, float DefaultSpeed);
    static float SetSpeed(int IDDevice, float SetSpeed);
    static float GetRevenue(int IDRevenue, float DefaultRevenue);
    static float SetRevenue(int IDRevenue, float SetRevenue);
    static float GetDeviceAuto(int IDDeviceAuto, int DefaultDeviceAuto);
    static float SetDeviceAuto(int IDDeviceAuto, int SetDeviceAuto);
    static float GetPatience(int IDPatience, float DefaultPatience);
    // Returns the value written.
    static float SetPatience(int IDPatience, float SetPatience);

    // The record of that specialty in the current hospital; an empty one, stored, when none is.
    static DoctorItem GetDataDoctor(int IDDoctor);
    // One more doctor of that gender for the specialty; the count is not checked.
    static void SetDataDoctor(int IDDoctor, int GenderDoctor);
};

}  // namespace game
