#pragma once
// The progress of one world map (prefix "world" + id): its coins, level, unlocked hospital, keys and
// decoration cards, and its decoration records (prefix "decorate_world<id>"). Created on demand and
// owned by the data model; main thread only.
#include <map>
#include <string>

#include "game/data/DataDecorateSync.h"
#include "game/data/DataManagerBase.h"

namespace game {

class DataWorldmap : public DataManagerBase {
public:
    static constexpr const char* kCurrentCoin = "map_coin";
    static constexpr const char* kLevel = "level";
    static constexpr const char* kLevelLess = "LevelLess";
    static constexpr const char* kCountUpgrade = "CountUpgrade";
    static constexpr const char* kHospitalUnlocked = "HospitalUnlocked";
    static constexpr const char* kTotalKeys = "WorldmapKeys";
    static constexpr const char* kTotalCard = "WorldmapCard";

    int idWorldmap = 0;
    DataDecorateSync dataDecorate;

    void SetPrefix(const std::string& prefix) override;

    int CurrentCoin() { return KeptInt(keptCurrentCoin_, kCurrentCoin, 0); }
    void CurrentCoin(int value) { SetInt(kCurrentCoin, value); }
    int Level() { return KeptInt(keptLevel_, kLevel, 1); }
    void Level(int value) { SetInt(kLevel, value); }
    int LevelLess() { return KeptInt(keptLevelLess_, kLevelLess, 1); }
    void LevelLess(int value) { SetInt(kLevelLess, value); }
    int CountUpgrade() { return KeptInt(keptCountUpgrade_, kCountUpgrade, 0); }
    void CountUpgrade(int value) { SetInt(kCountUpgrade, value); }
    int HospitalUnlocked() { return KeptInt(keptHospitalUnlocked_, kHospitalUnlocked, 1); }
    void HospitalUnlocked(int value) { SetInt(kHospitalUnlocked, value); }
    int TotalKeys() { return KeptInt(keptTotalKeys_, kTotalKeys, 0); }
    void TotalKeys(int value) { SetInt(kTotalKeys, value); }
    int TotalCard() { return KeptInt(keptTotalCard_, kTotalCard, 1); }
    void TotalCard(int value) { SetInt(kTotalCard, value); }

    // No floor: the callers test the balance before spending.
    void AddCoin(int value, bool raiseEvents);
    void MinusCoin(int value, bool raiseEvents);
    void SetCoin(int value, const std::map<std::string, std::string>* analyticDatas, bool raiseEvents);

private:
    // The getters above are asked many times a frame (the current hospital, the level).
    Kept<int> keptCurrentCoin_, keptLevel_, keptLevelLess_, keptCountUpgrade_, keptHospitalUnlocked_,
        keptTotalKeys_, keptTotalCard_;
};

}  // namespace game
