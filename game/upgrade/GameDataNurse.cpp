// The nurse's figures of the upgrade accessors.
#include <string>

#include "engine/core/Log.h"
#include "game/core/GameConfigManager.h"
#include "game/core/GameSetting.h"
#include "game/upgrade/GameData.h"

namespace game {
namespace {

// Entry rank - 1 of the row's Property1; its first default, or `fallback`, when the row or the entry
// is missing (logged).
float NurseRowValue(std::size_t row, const char* rankSuffix, float fallback) {
    const int hospital = GameSetting::IDHospital();
    const int rank = static_cast<int>(
        GameData::GetRankUpgrade("RankNurseItem" + std::to_string(hospital) + rankSuffix, 1, hospital));
    GameConfigManager* config = GameConfigManager::Instance();
    if (config && row < config->upgradeData.Nurse.size()) {
        const UpgradeItemData& item = config->upgradeData.Nurse[row];
        if (rank >= 1 && rank <= static_cast<int>(item.Property1.size())) return static_cast<float>(item.Property1[rank - 1]);
        if (!item.Default.empty()) return static_cast<float>(item.Default.front());
    }
    // Read every frame on the stairs: say it once.
    static bool told[2] = {false, false};
    if (row < 2 && !told[row]) {
        told[row] = true;
        ENGINE_LOG_WARNING("GameData", "no nurse upgrade row {} at rank {}: {} used", row + 1, rank, fallback);
    }
    return fallback;
}

}  // namespace

int GameData::GetNumTray() { return static_cast<int>(NurseRowValue(0, "1", 1)); }

float GameData::GetSpeedNurse() { return NurseRowValue(1, "2", 3); }

float GameData::GetMoreAdsNurseSpeed() {
    if (GameSetting::MoreAdsNurseSpeed == 0) return 0;
    return GetSpeedNurse() * GameSetting::MoreAdsNurseSpeed / 100.f;
}

}  // namespace game
