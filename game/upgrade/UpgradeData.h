#pragma once
// One hospital's upgrade table ("table_upgrade_" + hospital id, one object of six lists of rows):
// nurse, doctors, automatic devices, devices, revenue and patience items. Loading it also fills the
// device, revenue and patience base values of GameSetting that the level's devices read. Least form:
// the rows and the base values; the upgrade screen comes with its subsystem.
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
};
GAME_TABLE_ROW(UpgradeItemData, Group, ID, NameGroup, LevelUnlock, MaxRank, Property1, Default, Property2,
               Price, PlusPrice, NameKey, DetailKey, EffectKey1, EffectKey2, EffectProperty1, EffectProperty2,
               IconName, ChangeIcon)

class UpgradeData {
public:
    static constexpr const char* TABLE_NAME = "table_upgrade_";

    static UpgradeData LoadLocalCfg(int hospitalId);

    std::vector<UpgradeItemData> Nurse;
    std::vector<UpgradeItemData> Doctor;
    std::vector<UpgradeItemData> AutoDevice;
    std::vector<UpgradeItemData> Device;
    std::vector<UpgradeItemData> Revenue;
    std::vector<UpgradeItemData> Patience;
};
GAME_TABLE_ROW(UpgradeData, Nurse, Doctor, AutoDevice, Device, Revenue, Patience)

}  // namespace game
