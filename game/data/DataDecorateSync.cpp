/*
 * Serves decoration records from a map that is parsed from the preference entry on first use and
 * then cached. Put updates the cached map and the stored entry together, and the two public
 * setters also log the change for syncing. SaveDecorateDatas instead rewrites the entry from the
 * whole map.
 */
#include "game/data/DataDecorateSync.h"

#include "engine/io/Prefs.h"
#include "game/data/DataSyncUtils.h"
#include "game/data/DataUtils.h"
#include "game/data/RecordJson.h"

namespace game {

DataDecorateSync::Records DataDecorateSync::LoadDecorateData() {
    bool readable = true;
    return LoadDecorateData(readable);
}

DataDecorateSync::Records DataDecorateSync::LoadDecorateData(bool& readable) {
    std::string text = engine::Prefs::GetString(StorageDecorateKey(), "");
    readable = true;
    if (text.empty()) return {};
    std::string error;
    auto records = RecordJson::ParseMap<ModelDecorateData>(text, &error);
    if (!records) {
        // Tells an unreadable entry apart from an empty one: both give an empty map, and the flag
        // lets RecordsMap pass the difference on to the record entry.
        readable = false;
        DataUtils::LogException(*this, "cannot read \"" + StorageDecorateKey() + "\": " + error);
        return {};
    }
    return std::move(*records);
}

DataDecorateSync::Records& DataDecorateSync::RecordsMap() {
    // An unset optional means not loaded yet, while a loaded but empty map stays cached and is not
    // parsed again until ReloadRecords.
    if (!dictModelDecorateData) {
        bool readable = true;
        dictModelDecorateData = LoadDecorateData(readable);
        entry.Read(StorageDecorateKey(), readable, *dictModelDecorateData,
                   [](const ModelDecorateData& r) { return r.ToObject(); });
    }
    return *dictModelDecorateData;
}

void DataDecorateSync::SaveDecorateDatas() {
    engine::Prefs::SetString(StorageDecorateKey(), RecordJson::MapToText(RecordsMap()));
}

void DataDecorateSync::Put(const ModelDecorateData& record) {
    const std::string key = std::to_string(record.id);
    // RecordsMap must come before entry.Write: on first use it loads the records and runs
    // entry.Read.
    RecordsMap().Set(key, record);
    entry.Write(StorageDecorateKey(), key, record.ToObject());
}

ModelDecorateData DataDecorateSync::GetDecorateData(int itemId) {
    if (const ModelDecorateData* record = RecordsMap().Find(std::to_string(itemId))) return *record;
    return ModelDecorateData(itemId, 0, 0, 0);
}

void DataDecorateSync::SetData(const ModelDecorateData& record) {
    Put(record);
    AddChangedData(record);
}

void DataDecorateSync::SaveDecorateData(const ModelDecorateData& record) {
    Put(record);
    AddChangedData(record);
}

std::string DataDecorateSync::DecorateDataToJson() { return RecordJson::MapToArrayText(RecordsMap()); }

void DataDecorateSync::AddChangedData(const ModelDecorateData& record) {
    // Logged under the same id text that keys the map, so the change names the record that Put
    // stored.
    DataSyncUtils::AddChangedKey(StorageDecorateKey(), std::to_string(record.id), record.ToArray());
}

}  // namespace game
