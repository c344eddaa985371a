/*
 * Keeps the upgrade records of a hospital in a map that is read from its preference entry at the
 * first access. A write replaces one record in the map, stores the whole map again as text and
 * reports just that record to the change log.
 */
#include "game/data/DataUpgrade.h"

#include "engine/io/Prefs.h"
#include "game/data/DataSyncUtils.h"
#include "game/data/RecordJson.h"

namespace game {

DataUpgrade::Records DataUpgrade::LoadUpgradeData() {
    std::string text = engine::Prefs::GetString(StorageUpgradeKey(), "");
    if (text.empty()) return {};
    // Text that cannot be parsed gives an empty map, the same as a missing entry.
    auto records = RecordJson::ParseMap<ModelUpgradeData>(text, nullptr);
    return records ? std::move(*records) : Records{};
}

DataUpgrade::Records& DataUpgrade::RecordsMap() {
    // The optional tells "not loaded yet" from "loaded and empty", so an empty entry is not read
    // again on each access. ReloadRecords resets it to force a new read.
    if (!dictModelUpgradeData) dictModelUpgradeData = LoadUpgradeData();
    return *dictModelUpgradeData;
}

void DataUpgrade::SaveUpgradeDatas() {
    engine::Prefs::SetString(StorageUpgradeKey(), RecordJson::MapToText(RecordsMap()));
}

ModelUpgradeData DataUpgrade::GetUpgradeData(int itemId) {
    if (const ModelUpgradeData* record = RecordsMap().Find(std::to_string(itemId))) return *record;
    return ModelUpgradeData(itemId, 1, 0);
}

void DataUpgrade::SetData(const ModelUpgradeData& record) {
    RecordsMap().Set(std::to_string(record.id), record);
    AddChangedData(record);
    SaveUpgradeDatas();
}

void DataUpgrade::SaveUpgradeData(const ModelUpgradeData& record) {
    RecordsMap().Set(std::to_string(record.id), record);
    SaveUpgradeDatas();
    AddChangedData(record);
}

std::string DataUpgrade::UpgradeDataToJson() { return RecordJson::MapToArrayText(RecordsMap()); }

void DataUpgrade::AddChangedData(const ModelUpgradeData& record) {
    DataSyncUtils::AddChangedKey(StorageUpgradeKey(), std::to_string(record.id), record.ToArray());
}

}  // namespace game
