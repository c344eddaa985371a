#pragma once
// The emergency rush's store (prefix "EventEmergencyRush"): the schedule's values ("IDER", "IDEvent",
// "ER_timeStart", "ER_timeEnd") in the usual three value sets, and one record per event id kept apart as
// one JSON object {"<id>": record} in the preference entry "EventEmergencyRush" itself, written whole on
// every change and logged record by record under that category. Owned by the data model; main thread only.
#include <optional>
#include <string>

#include "game/data/DataManagerBase.h"
#include "game/data/OrderedDict.h"
#include "game/events/emergencyrush/EmergencyRushRecords.h"

namespace game {

class DataEmergencyRush : public DataManagerBase {
public:
    static constexpr const char* kPrefix = "EventEmergencyRush";
    static constexpr const char* kKeyID = "IDER";
    static constexpr const char* kKeyIDEvent = "IDEvent";
    static constexpr const char* kKeyTimeStart = "ER_timeStart";
    static constexpr const char* kKeyTimeEnd = "ER_timeEnd";

    std::string StorageKeyPrefix() const override { return kPrefix; }
    std::string GetEventEmergencyRushStorageKey() const { return kPrefix; }
    // Also drops the cached records, so the next use reads the preference entry again.
    void LoadAllDatas(std::string_view intDatas = {}, std::string_view floatDatas = {},
                      std::string_view stringDatas = {}) override;

    // The stored record of `id`, or a zero record with that id (not stored).
    ModelEventEmergencyRush GetEventEmergencyData(int eventEmergencyRushId);
    // Puts the record under its ID, saves the whole map and logs this record.
    void SaveEventEmergencyRushState(const ModelEventEmergencyRush& record);
    void AddChangedData(const ModelEventEmergencyRush& record);
    std::string EventEmergencyRushToJson();

private:
    OrderedDict<ModelEventEmergencyRush>& Records();
    std::optional<OrderedDict<ModelEventEmergencyRush>> records_;
};

}  // namespace game
