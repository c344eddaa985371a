#pragma once
// One hospital's upgrade table ("table_upgrade_" + hospital id): six lists of rows (nurse, doctors,
// automatic devices, devices, revenue, patience), each addressed by position ID - 1. Loading it for
// play also refills the base values of GameSetting that the level's devices and patients read; the
// table itself lives in GameConfigManager::upgradeData until the next load. Main thread.
#include <string>
#include <vector>

#include "game/core/TableReader.h"

namespace game {

struct UpgradeItemData {
    std::string Group;
    int ID = 0;
    std::string NameGroup;
    int LevelUnlock = 0;
    int MaxRank = 0;
    std::vector<int> Property1;
    std::vector<int> Default;
    std::vector<int> Property2;
    std::vector<int> Price;
    int PlusPrice = 0;
    std::string NameKey;
    std::string DetailKey;
    std::string EffectKey1;
    std::string EffectKey2;
    std::string EffectProperty1;
    std::string EffectProperty2;
    std::string IconName;
    int ChangeIcon = 0;

    bool operator==(const UpgradeItemData&) const = default;
};
GAME_TABLE_ROW(UpgradeItemData, Group, ID, NameGroup, LevelUnlock, MaxRank, Property1, Default, Property2,
               Price, PlusPrice, NameKey, DetailKey, EffectKey1, EffectKey2, EffectProperty1, EffectProperty2,
               IconName, ChangeIcon)

class UpgradeData {
public:
    static constexpr const char* TABLE_NAME = "table_upgrade_";

    // The hospital's table, after filling GameSetting's device, revenue, patience and healing
    // defaults from it. Throws TableLoadError as ReadTable does.
    static UpgradeData LoadLocalCfg(int hospitalID);
    // The table alone, touching no global state (the full-upgrade test reads other hospitals' tables
    // this way). Throws TableLoadError for a missing or unreadable file, and for a row whose lists
    // are shorter than its ranks reach, naming the row and the field.
    static UpgradeData ReadTable(int hospitalID);
    // The reason a table cannot serve its ranks, empty when it can.
    std::string Check() const;

    std::vector<UpgradeItemData> Nurse;
    std::vector<UpgradeItemData> Doctor;
    std::vector<UpgradeItemData> AutoDevice;
    std::vector<UpgradeItemData> Device;
    std::vector<UpgradeItemData> Revenue;
    std::vector<UpgradeItemData> Patience;

    bool operator==(const UpgradeData&) const = default;
};
GAME_TABLE_ROW(UpgradeData, Nurse, Doctor, AutoDevice, Device, Revenue, Patience)

}  // namespace game
