/*
 * Looks up patient rows in the loaded configuration and keeps the collected ids and the
 * new-patient count in the achievement store. The id list is stored as JSON array text under one
 * key, so a write replaces the whole list. Without a configuration or data model, reads give an
 * empty result or 0 and writes do nothing.
 */
#include "game/daily/PatientData.h"

#include "engine/io/Json.h"
#include "game/core/GameConfigManager.h"
#include "game/data/DataManager.h"

namespace game {

std::optional<IDPatientData> PatientData::GetPatientData(int id) {
    GameConfigManager* config = GameConfigManager::Instance();
    if (!config) return std::nullopt;
    // The first row with the id wins, and the caller gets a copy of it.
    for (const auto& row : config->tableIDPatient.datas)
        if (row.ID == id) return row;
    return std::nullopt;
}

std::vector<int> PatientData::GetListUnlockedPatient() {
    DataModel* model = DataManager::GetDataModel();
    if (!model) return {};
    auto json = engine::ParseJson(model->achievement.GetString(kUnlockedKey, ""));
    if (!json || !json->is_array()) return {};
    std::vector<int> ids;
    // Elements that are not integers are skipped without dropping the rest: [3, "x", 5] gives 3
    // and 5.
    for (const auto& v : *json)
        if (v.is_number_integer()) ids.push_back(v.get<int>());
    return ids;
}

void PatientData::SetListUnlockedPatient(const std::vector<int>& ids) {
    if (DataModel* model = DataManager::GetDataModel())
        model->achievement.SetString(kUnlockedKey, engine::Json(ids).dump());
}

int PatientData::newPatientCount() {
    DataModel* model = DataManager::GetDataModel();
    return model ? model->achievement.GetInt(kNewCountKey, 0) : 0;
}

void PatientData::newPatientCount(int value) {
    if (DataModel* model = DataManager::GetDataModel()) model->achievement.SetInt(kNewCountKey, value);
}

}  // namespace game
