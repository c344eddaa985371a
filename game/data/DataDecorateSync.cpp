#include "game/data/DataDecorateSync.h"

#include "engine/io/Prefs.h"
#include "game/data/DataSyncUtils.h"
#include "game/data/DataUtils.h"
#include "game/data/RecordJson.h"

namespace game {

DataDecorateSync::Records DataDecorateSync::LoadDecorateData() {
    std::string text = engine::Prefs::GetString(StorageDecorateKey(), "");
    if (text.empty()) return {};
    std::string error;
    auto records = RecordJson::ParseMap<ModelDecorateData>(text, &error);
    if (!records) {
        DataUtils::LogException(*this, "cannot read \"" + StorageDecorateKey() + "\": " + error);
        return {};
    }
    return std::move(*records);
}

DataDecorateSync::Records& DataDecorateSync::RecordsMap() {
    if (!dictModelDecorateData) dictModelDecorateData = LoadDecorateData();
    return *dictModelDecorateData;
}

void DataDecorateSync::SaveDecorateDatas() {
    if (!savedText.Built())
        savedText.Build(RecordsMap(), [](const ModelDecorateData& r) { return r.ToObject(); });
    engine::Prefs::SetString(StorageDecorateKey(), savedText.Text());
}

void DataDecorateSync::Put(const ModelDecorateData& record) {
    const std::string key = std::to_string(record.id);
    RecordsMap().Set(key, record);
    if (savedText.Built()) savedText.Put(key, record.ToObject());
}

ModelDecorateData DataDecorateSync::GetDecorateData(int itemId) {
    if (const ModelDecorateData* record = RecordsMap().Find(std::to_string(itemId))) return *record;
    return ModelDecorateData(itemId, 0, 0, 0);
}

void DataDecorateSync::SetData(const ModelDecorateData& record) {
    Put(record);
    AddChangedData(record);
    SaveDecorateDatas();
}

void DataDecorateSync::SaveDecorateData(const ModelDecorateData& record) {
    Put(record);
    SaveDecorateDatas();
    AddChangedData(record);
}

std::string DataDecorateSync::DecorateDataToJson() { return RecordJson::MapToArrayText(RecordsMap()); }

void DataDecorateSync::AddChangedData(const ModelDecorateData& record) {
    DataSyncUtils::AddChangedKey(StorageDecorateKey(), std::to_string(record.id), record.ToArray());
}

}  // namespace game
