#include "game/upgrade/UpgradeData.h"

#include "game/core/GameConfigManager.h"
#include "game/core/GameSetting.h"

namespace game {
namespace {

// First entry of a list, 0 when the list is empty (a row without base values).
int FirstOf(const std::vector<int>& values) { return values.empty() ? 0 : values.front(); }

}  // namespace

UpgradeData UpgradeData::LoadLocalCfg(int hospitalId) {
    auto table = TableReader::Record<UpgradeData>(TABLE_NAME + std::to_string(hospitalId));
    GameSetting::DeviceID.clear();
    GameSetting::DeviceSlot.clear();
    GameSetting::DeviceSpeed.clear();
    for (const auto& row : table.Device) {
        GameSetting::DeviceID.push_back(row.ID);
        GameSetting::DeviceSlot.push_back(FirstOf(row.Property1));
        GameSetting::DeviceSpeed.push_back(static_cast<float>(FirstOf(row.Property2)));
    }
    GameSetting::RevenueID.clear();
    GameSetting::RevenueCoin.clear();
    for (const auto& row : table.Revenue) {
        GameSetting::RevenueID.push_back(row.ID);
        GameSetting::RevenueCoin.push_back(FirstOf(row.Property2));
    }
    GameSetting::PatienceID.clear();
    GameSetting::PatienceUnlockLevel.clear();
    for (const auto& row : table.Patience) {
        GameSetting::PatienceID.push_back(row.ID);
        GameSetting::PatienceUnlockLevel.push_back(row.LevelUnlock);
    }
    if (GameConfigManager* manager = GameConfigManager::Instance())
        GameSetting::SpeedHealing_Default = static_cast<float>(manager->tableGameConfig.SpeedHealing_Default);
    return table;
}

}  // namespace game
