#include "game/map/TableHospitals.h"

#include <algorithm>

#include "engine/io/Files.h"
#include "engine/io/Prefs.h"
#include "game/core/GameConfigManager.h"
#include "game/core/GameSetting.h"
#include "game/startup/DataLoginUtils.h"

namespace game {

TableMap<int, std::vector<HospitalItemData>> TableHospitals::LoadLocalCfg() {
    return TableReader::RowLists<HospitalItemData>(TABLE_NAME);
}

const std::vector<HospitalItemData>& TableHospitals::Rows() {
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

bool TableHospitals::CheckHaveFile(int id) {
    return engine::Files::Exists(engine::Files::PersistentDataPath() + "/hos" + std::to_string(id));
}

bool TableHospitals::IsBundleCurrent(const HospitalItemData& row) {
    const std::string id = std::to_string(row.ID);
    const std::string tagKey = kDownloadKey + id;
    if (!engine::Prefs::HasKey(tagKey) || engine::Prefs::GetString(tagKey) != row.flagDownload) return false;
    if (!CheckHaveFile(row.ID)) return false;
    const bool listed = std::find(row.ListUser.begin(), row.ListUser.end(), DataLoginUtils::SyncUserId()) !=
                        row.ListUser.end();
    if (!listed) return true;
    const std::string userKey = kUserKey + id;
    return engine::Prefs::HasKey(userKey) && engine::Prefs::GetInt(userKey) == row.flagUser;
}

}  // namespace game
