#pragma once
// The racing event's store (prefix "event_racing"): the schedule's values ("IDER", "IDEvent" in the int
// set; "ER_timeStart", "ER_timeEnd", "ERTimeShowFrom", "ERTimeShowTo" in the string set), and one record
// per event id kept apart as one JSON object {"<id>": record} in the preference entry "event_racing"
// itself, written whole on every change and logged record by record under that category. Owned by the
// data model; main thread only.
#include <optional>
#include <string>

#include "game/data/DataManagerBase.h"
#include "game/data/OrderedDict.h"
#include "game/events/racing/RacingRecords.h"

namespace game {

class DataEventRacing : public DataManagerBase {
public:
    static constexpr const char* kPrefix = "event_racing";
    static constexpr const char* kKeyID = "IDER";
    static constexpr const char* kKeyIDEvent = "IDEvent";
    static constexpr const char* kKeyTimeStart = "ER_timeStart";
    static constexpr const char* kKeyTimeEnd = "ER_timeEnd";
    static constexpr const char* kKeyTimeShowFrom = "ERTimeShowFrom";
    static constexpr const char* kKeyTimeShowTo = "ERTimeShowTo";

    std::string StorageKeyPrefix() const override { return kPrefix; }
    std::string StorageEventRacingKey() const { return kPrefix; }
    std::string GetEventRacingStorageKey() const { return kPrefix; }
    // Also drops the cached records, so the next use reads the preference entry again.
    void LoadAllDatas(std::string_view intDatas = {}, std::string_view floatDatas = {},
                      std::string_view stringDatas = {}) override;

    // The stored record of `id`, or a zero record with that id (not stored).
    ModelEventRacingData GetEventRacingData(int eventRacingId);
    // Puts the record under its ID, saves the whole map and logs this record.
    void SaveEventRacingState(const ModelEventRacingData& record);
    void AddChangedData(const ModelEventRacingData& record);
    std::string EventRacingDataToJson();

private:
    OrderedDict<ModelEventRacingData>& Records();
    std::optional<OrderedDict<ModelEventRacingData>> records_;
};

}  // namespace game
