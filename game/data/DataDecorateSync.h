#pragma once
// The decoration records of one world map or hospital, kept as one JSON object {"<id>": record} in the
// preference entry named by the store's prefix ("decorate_" + the owner's prefix, set by the owner),
// written record by record.
// Each record write is logged as [id, Unlock, ShowOption]. The base maps (prefix + "_i" ...) hold the
// world map's chosen decoration options. Owned by its world-map or hospital store; main thread only.
#include <optional>
#include <string>

#include "game/data/DataManagerBase.h"
#include "game/data/ModelDecorateData.h"
#include "game/data/RecordEntry.h"

namespace game {

class DataDecorateSync : public DataManagerBase {
public:
    using Records = OrderedDict<ModelDecorateData>;

    std::string StorageKeyPrefix() const override { return m_StorageKeyPrefix; }
    std::string StorageDecorateKey() const { return m_StorageKeyPrefix; }

    Records LoadDecorateData();
    void SaveDecorateDatas();
    // A copy of the stored record, or {itemId, 0, 0, 0} (not stored) when there is none.
    ModelDecorateData GetDecorateData(int itemId);
    // Stores the record under its own id and logs it.
    void SetData(const ModelDecorateData& record);
    void SaveDecorateData(const ModelDecorateData& record);
    // {"<id>": [id, Unlock, ShowOption]}: the form the full push carries.
    std::string DecorateDataToJson();
    void AddChangedData(const ModelDecorateData& record);
    std::string GetStorageKey() const { return StorageDecorateKey(); }
    // Drops the cached records so the next use reads the preference entry again.
    void ReloadRecords() { dictModelDecorateData.reset(); }

private:
    Records& RecordsMap();
    Records LoadDecorateData(bool& readable);

    // The record into the map and into the entry.
    void Put(const ModelDecorateData& record);

    std::optional<Records> dictModelDecorateData;
    RecordEntry entry;
};

}  // namespace game
