#pragma once
// The season pass's saved progress: one ModelSSPData per season id, kept as one JSON object
// {"<season id>": record} in the preference entry "season_pass" (the base maps stay empty) and written
// through on every change, each change logged under that category as the whole record. Records are
// shared: callers keep the record the store holds, and a change through the store reaches them at
// once; LoadAllDatas drops the map (the server's save was applied), so callers look records up again
// rather than keep them across such a reload. Owned by the data model; main thread only.
#include <optional>
#include <string>

#include "game/daily/ModelSSPData.h"
#include "game/data/DataManagerBase.h"
#include "game/data/OrderedDict.h"

namespace game {

class DataSeasonPass : public DataManagerBase {
public:
    static constexpr const char* kRecordsKey = "season_pass";
    static constexpr const char* SSPTypeFree = "free";
    static constexpr const char* SSPTypeGold = "gold";

    std::string StorageKeyPrefix() const override { return kRecordsKey; }
    std::string StorageSSPKey() const { return StorageKeyPrefix(); }
    void LoadAllDatas(std::string_view intDatas = {}, std::string_view floatDatas = {},
                      std::string_view stringDatas = {}) override;

    // The season's record, made fresh (level 0, type "free") and stored when it has none.
    SSPRecord GetSSPData(int id);
    // The record held for the id, or null; nothing is made.
    SSPRecord FindSSPData(int id);
    bool CheckHasKeySPP(int id);
    void SaveSSPState(const SSPRecord& record);

    // Points toward the next level; every level they pay for is passed (up to MaxRankGold).
    void AddScore(int id, int points, bool raiseEvents);
    void SetScore(int id, int points);
    // Levels bought or granted, up to MaxRankGold; points are left as they are.
    void AddLevel(int id, int levels, bool raiseEvents);
    void SetLevel(int id, int level);
    // A free reward taken again (after a rewarded ad) is recorded in "cs_fa".
    void AddClaimStateFree(int id, int index);
    void AddClaimStateGold(int id, int index);
    void SetType(int id, const std::string& type);
    void SetShowIntro(int id, int value);
    void AddChangedData(const ModelSSPData& record);

private:
    OrderedDict<SSPRecord>& LoadSSPData();
    void SaveSSPData();
    // The record of a changing operation: the held one, or a partial one (numbers 0, no type) added.
    ModelSSPData& Changing(int id);
    void Commit(const ModelSSPData& record);

    std::optional<OrderedDict<SSPRecord>> dictModelSSPData;
};

}  // namespace game
