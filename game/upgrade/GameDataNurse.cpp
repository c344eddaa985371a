// The nurse's trays and walking speed from her two upgrade rows.
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "game/core/GameConfigManager.h"
#include "game/core/GameSetting.h"
#include "game/upgrade/GameData.h"
#include "game/upgrade/UpgradeData.h"

namespace game {
namespace {

// The row's first list, or none when the loaded table lacks the row (logged once per row: the speed
// is read every frame on the stairs).
const std::vector<int>* NurseList(std::size_t row) {
    GameConfigManager* config = GameConfigManager::Instance();
    if (config && row < config->upgradeData.Nurse.size() && !config->upgradeData.Nurse[row].Property1.empty())
        return &config->upgradeData.Nurse[row].Property1;
    static bool told[2] = {false, false};
    if (row < 2 && !told[row]) {
        told[row] = true;
        ENGINE_LOG_WARNING("GameData", "no nurse upgrade row {}: its first rank's value is used", row + 1);
    }
    return nullptr;
}

// The saved rank, kept within the list: a save altered by hand or made with a longer table may hold
// more than the list describes, or less than 1.
int NurseRank(const char* row, std::size_t listSize) {
    const int hospital = GameSetting::IDHospital();
    const int rank =
        static_cast<int>(GameData::GetRankUpgrade(GameData::kRankNurse + std::to_string(hospital) + row, 1));
    return std::clamp(rank, 1, static_cast<int>(std::max<std::size_t>(listSize, 1)));
}

}  // namespace

int GameData::GetNumTray() {
    const std::vector<int>* trays = NurseList(0);
    if (!trays) return 1;
    return (*trays)[static_cast<std::size_t>(NurseRank("1", trays->size()) - 1)];
}

float GameData::GetSpeedNurse() {
    const std::vector<int>* P = NurseList(1);
    if (!P) return 3;
    const int n = NurseRank("2", P->size());
    // Only the current rank's percent counts, compounded once per rank above the first.
    const float g = static_cast<float>((*P)[static_cast<std::size_t>(n - 1)]) / 100.f + 1.f;
    return static_cast<float>((*P)[0]) * static_cast<float>(std::pow(static_cast<double>(g), n - 1));
}

float GameData::GetMoreAdsNurseSpeed() {
    if (GameSetting::MoreAdsNurseSpeed == 0) return 0;
    return GameSetting::MoreAdsNurseSpeed / 100.f * GetSpeedNurse();
}

}  // namespace game
