#pragma once
// The season pass's three daily-quest slots, kept as one JSON object {"<slot>": slot} in the
// preference entry "ssp_task" (the base maps stay empty), written through on every change and logged
// slot by slot under that category. Gameplay reports quest progress by quest id through AddQuestScore,
// which counts only while the pass and its quests are open. Slots are shared with their views, as in
// the season store. Owned by the data model; main thread only.
#include <optional>
#include <string>

#include "game/daily/ModelSSPTaskData.h"
#include "game/data/DataManagerBase.h"
#include "game/data/OrderedDict.h"
#include "game/data/RecordEntry.h"

namespace game {

class DataSSPTask : public DataManagerBase {
public:
    static constexpr const char* kRecordsKey = "ssp_task";

    std::string StorageKeyPrefix() const override { return kRecordsKey; }
    std::string StorageSSPKey() const { return StorageKeyPrefix(); }
    void LoadAllDatas(std::string_view intDatas = {}, std::string_view floatDatas = {},
                      std::string_view stringDatas = {}) override;

    // The slot, made fresh (no quest drawn: -1) and stored when missing.
    SSPTaskRecord GetSSPTaskData(int slot);
    SSPTaskRecord FindSSPTaskData(int slot);
    void SaveSSPState(const SSPTaskRecord& slot);
    void AddScore(int slot, int amount);
    void SetScore(int slot, int amount);
    // Starts a quest in the slot: progress and claim cleared, the id added to the slot's history.
    void AddListQuest(int slot, int questId);
    void SetClaimState(int slot, int state);
    void AddChangedData(const ModelSSPTaskData& slot);
    void AddQuestScore(int questId, int amount);

private:
    // The slots of the entry's text into the map; false when it cannot be read.
    bool ReadSlots(const std::string& text);
    OrderedDict<SSPTaskRecord>& LoadSSPTaskData();
    ModelSSPTaskData& Changing(int slot);
    void Commit(const ModelSSPTaskData& slot);

    std::optional<OrderedDict<SSPTaskRecord>> dictModelSSPTaskData;
    RecordEntry entry_;
};

}  // namespace game
