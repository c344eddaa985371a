#pragma once
// The upgrade records of one hospital under the preference entry "upgrade_" + the hospital's prefix
// (the name given by the hospital store). Its base maps sit under the fixed prefix "upgrade", shared by
// the seven hospitals. Errors are swallowed without a log line. Owned by its hospital store.
#include <optional>
#include <string>

#include "game/data/DataManagerBase.h"
#include "game/data/ModelUpgradeData.h"

namespace game {

class DataUpgrade : public DataManagerBase {
public:
    using Records = OrderedDict<ModelUpgradeData>;

    std::string StorageKeyPrefix() const override { return "upgrade"; }
    std::string StorageUpgradeKey() const { return m_StorageKeyPrefix; }

    Records LoadUpgradeData();
    void SaveUpgradeDatas();
    // A copy of the stored record, or {id, lvl 1, eff 0, effgp 0} (not stored).
    ModelUpgradeData GetUpgradeData(int itemId);
    void SetData(const ModelUpgradeData& record);
    void SaveUpgradeData(const ModelUpgradeData& record);
    std::string UpgradeDataToJson();  // {"<id>": [id, lvl, eff, effgp]}
    void AddChangedData(const ModelUpgradeData& record);
    std::string GetStorageKey() const { return StorageUpgradeKey(); }
    void ReloadRecords() { dictModelUpgradeData.reset(); }

private:
    Records& RecordsMap();

    std::optional<Records> dictModelUpgradeData;
};

}  // namespace game
