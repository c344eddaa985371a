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
    engine::Prefs::SetString(StorageDecorateKey(), RecordJson::MapToText(RecordsMap()));
}

ModelDecorateData DataDecorateSync::GetDecorateData(int itemId) {
    if (const ModelDecorateData* record = RecordsMap().Find(std::to_string(itemId))) return *record;
    return ModelDecorateData(itemId, 0, 0, 0);
}

void DataDecorateSync::SetData(const ModelDecorateData& record) {
    RecordsMap().Set(std::to_string(record.id), record);
    AddChangedData(record);
    SaveDecorateDatas();
}

void DataDecorateSync::SaveDecorateData(const ModelDecorateData& record) {
    RecordsMap().Set(std::to_string(record.id), record);
    SaveDecorateDatas();
    AddChangedData(record);
}

std::string DataDecorateSync::DecorateDataToJson() { return RecordJson::MapToArrayText(RecordsMap()); }

void DataDecorateSync::AddChangedData(const ModelDecorateData& record) {
    DataSyncUtils::AddChangedKey(StorageDecorateKey(), std::to_string(record.id), record.ToArray());
}

}  // namespace game
