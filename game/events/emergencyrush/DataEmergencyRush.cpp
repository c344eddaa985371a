/*
 * Puts a parsed, in-memory map of event records in front of one preference entry. Reads and saves
 * both go through Records(), which parses the text on first use. A save therefore changes the
 * cached map first, then writes it out, and last reports the one changed record for syncing.
 */
#include "game/events/emergencyrush/DataEmergencyRush.h"

#include "game/data/DataSyncUtils.h"
#include "game/data/DataUtils.h"
#include "game/data/RecordJson.h"

namespace game {

void DataEmergencyRush::LoadAllDatas(std::string_view intDatas, std::string_view floatDatas,
                                     std::string_view stringDatas) {
    DataManagerBase::LoadAllDatas(intDatas, floatDatas, stringDatas);
    records_.reset();
}

OrderedDict<ModelEventEmergencyRush>& DataEmergencyRush::Records() {
    if (records_) return *records_;
    // The empty map is in place before the text is read, so a missing or unreadable entry leaves
    // an empty map cached, which is not parsed again until LoadAllDatas resets it.
    records_.emplace();
    const std::string text = DataUtils::GetString(GetEventEmergencyRushStorageKey(), "");
    if (text.empty()) return *records_;
    std::string error;
    if (auto parsed = RecordJson::ParseMap<ModelEventEmergencyRush>(text, &error))
        records_ = std::move(*parsed);
    else
        DataUtils::LogException(*this, "cannot read \"EventEmergencyRush\": " + error);
    return *records_;
}

ModelEventEmergencyRush DataEmergencyRush::GetEventEmergencyData(int id) {
    if (const ModelEventEmergencyRush* held = Records().Find(std::to_string(id))) return *held;
    return ModelEventEmergencyRush(id);
}

void DataEmergencyRush::SaveEventEmergencyRushState(const ModelEventEmergencyRush& record) {
    // Must precede MapToText, or the entry would be written without this record.
    Records().Set(std::to_string(record.ID), record);
    DataUtils::SetString(GetEventEmergencyRushStorageKey(), RecordJson::MapToText(Records()));
    AddChangedData(record);
}

void DataEmergencyRush::AddChangedData(const ModelEventEmergencyRush& record) {
    DataSyncUtils::AddChangedKey(GetEventEmergencyRushStorageKey(), std::to_string(record.ID),
                                 record.ToObject());
}

std::string DataEmergencyRush::EventEmergencyRushToJson() { return RecordJson::MapToText(Records()); }

}  // namespace game
