#pragma once
// The hospitals of each world map ("Hospital": world map id -> the list of its hospitals; position i
// is hospital i + 1): level range, unlock rewards, the level economy copied at each level choice and
// the content bundle of the hospitals from 4 on. Read at start by the configuration manager and again
// with each level.
#include <string>
#include <vector>

#include "game/core/TableMap.h"
#include "game/core/TableReader.h"

namespace game {

struct HospitalItemData {
    int ID = 0;
    std::string Name;
    int UnlockLevel = 0;
    int TotalLevel = 0;
    int ComingSoon = 0;
    std::vector<int> IDReward;
    std::vector<int> Reward;
    float CoinCusFinishBed = 0;
    float CoinBed = 0;
    float SpeedDoctor = 0;
    float SpeedDoctorNPC = 0;
    int convert_GemToCoin = 0;
    std::string flagDownload;
    int flagUser = 0;
    std::vector<int> ListUser;
    std::string Link1And;
    std::string Link2And;
    std::string Link3And;
    std::string Link1IOS;
    std::string Link2IOS;
    std::string Link3IOS;
    int TimeOut = 0;
};
GAME_TABLE_ROW(HospitalItemData, ID, Name, UnlockLevel, TotalLevel, ComingSoon, IDReward, Reward,
               CoinCusFinishBed, CoinBed, SpeedDoctor, SpeedDoctorNPC, convert_GemToCoin, flagDownload,
               flagUser, ListUser, Link1And, Link2And, Link3And, Link1IOS, Link2IOS, Link3IOS, TimeOut)

class TableHospitals {
public:
    static constexpr const char* TABLE_NAME = "Hospital";

    // Preference keys of a downloaded bundle: its tag (text) and the per-player version (int), each
    // followed by the hospital id.
    static constexpr const char* kDownloadKey = "DownloadBundleHos";
    static constexpr const char* kUserKey = "UserIDBundleHos";
    // Hospitals up to this id ship with the game; later ones come as bundles.
    static constexpr int kLastBuiltIn = 3;

    static TableMap<int, std::vector<HospitalItemData>> LoadLocalCfg();

    // The rows of the current world map in hospital order; empty before the configuration loads.
    static const std::vector<HospitalItemData>& Rows();
    // The row of a hospital of the current world map, or null.
    static const HospitalItemData* Find(int id);
    // The hospital's bundle file is in the persistent folder.
    static bool CheckHaveFile(int id);
    // The bundle is current: its saved tag equals the row's, its file is there, and a listed player
    // also has the row's per-player version.
    static bool IsBundleCurrent(const HospitalItemData& row);
};

}  // namespace game
