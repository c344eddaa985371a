/*
 * Keeps the racing records in a map that is parsed from the stored text on first use and then
 * held. Reads are answered from the map; a save updates it, writes all of it back and logs the one
 * record that changed.
 */
#include "game/events/racing/DataEventRacing.h"

#include "game/data/DataSyncUtils.h"
#include "game/data/DataUtils.h"
#include "game/data/RecordJson.h"

namespace game {

void DataEventRacing::LoadAllDatas(std::string_view intDatas, std::string_view floatDatas,
                                   std::string_view stringDatas) {
    DataManagerBase::LoadAllDatas(intDatas, floatDatas, stringDatas);
    records_.reset();
}

OrderedDict<ModelEventRacingData>& DataEventRacing::Records() {
    if (records_) return *records_;
    // An empty map is set first, so blank or unreadable text still leaves a usable map and is not
    // parsed again on each call.
    records_.emplace();
    const std::string text = DataUtils::GetString(GetEventRacingStorageKey(), "");
    if (text.empty()) return *records_;
    std::string error;
    if (auto parsed = RecordJson::ParseMap<ModelEventRacingData>(text, &error))
        records_ = std::move(*parsed);
    else
        DataUtils::LogException(*this, "cannot read \"event_racing\": " + error);
    return *records_;
}

ModelEventRacingData DataEventRacing::GetEventRacingData(int id) {
    // Returns a copy: changes to it reach the store only through SaveEventRacingState.
    if (const ModelEventRacingData* held = Records().Find(std::to_string(id))) return *held;
    return ModelEventRacingData(id);
}

void DataEventRacing::SaveEventRacingState(const ModelEventRacingData& record) {
    // The map must take the record before the text is made, or the saved text would lack it.
    Records().Set(std::to_string(record.ID), record);
    DataUtils::SetString(GetEventRacingStorageKey(), RecordJson::MapToText(Records()));
    AddChangedData(record);
}

void DataEventRacing::AddChangedData(const ModelEventRacingData& record) {
    DataSyncUtils::AddChangedKey(GetEventRacingStorageKey(), std::to_string(record.ID), record.ToObject());
}

std::string DataEventRacing::EventRacingDataToJson() { return RecordJson::MapToText(Records()); }

}  // namespace game
