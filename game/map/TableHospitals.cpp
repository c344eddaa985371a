/*
 * Serves hospital rows for the map in GameSetting::IDWorldMap, looked up in the configuration on
 * each call, so a map change shows at once; bundle checks go to GameSetting and
 * DownloadBundleHospital.
 */
#include "game/map/TableHospitals.h"

#include "engine/io/Files.h"
#include "game/core/GameConfigManager.h"
#include "game/core/GameSetting.h"
#include "game/core/KeptTable.h"
#include "game/startup/DownloadBundleHospital.h"

namespace game {

TableMap<int, std::vector<HospitalItemData>> TableHospitals::LoadLocalCfg() {
    static KeptTable<TableMap<int, std::vector<HospitalItemData>>> kept;
    return KeptRowLists(kept, TABLE_NAME);
}

const std::vector<HospitalItemData>& TableHospitals::Rows() {
    // A static empty list keeps the returned reference valid when there is no configuration or no
    // entry for the map.
    static const std::vector<HospitalItemData> kNone;
    const GameConfigManager* config = GameConfigManager::Instance();
    const auto* rows = config ? config->tableHospitals.Find(GameSetting::IDWorldMap) : nullptr;
    return rows ? *rows : kNone;
}

const HospitalItemData* TableHospitals::Find(int id) {
    for (const HospitalItemData& row : Rows())
        if (row.ID == id) return &row;
    return nullptr;
}

// Id 5 asks for "hos5".
bool TableHospitals::CheckHaveFile(int id) { return GameSetting::CheckHaveFile("hos" + std::to_string(id)); }

bool TableHospitals::IsBundleCurrent(const HospitalItemData& row) {
    return DownloadBundleHospital::IsDownloaded(row, true);
}

}  // namespace game
