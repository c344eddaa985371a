/*
 * Stores season progress as shared records in a map parsed on first use and dropped on reload. A
 * change rewrites the whole map as one JSON text and logs the touched record. The field setters
 * take the record from Changing, edit it and call Commit. AddScore follows its own path, because
 * it turns points into levels using the reward table, flags the pass for auto show and can raise
 * an event for each level passed.
 */
#include "game/daily/DataSeasonPass.h"

#include <algorithm>
#include <climits>

#include "game/core/GameConfigManager.h"
#include "game/daily/SSPTracking.h"
#include "game/daily/SeasonPassManager.h"
#include "game/daily/TableSeasonPassReward.h"
#include "game/data/DataManagerEvent.h"
#include "game/data/DataSyncUtils.h"
#include "game/data/DataUtils.h"
#include "game/data/JsonText.h"

namespace game {
namespace {

const std::vector<SSPRewardData>* TrackRows() {
    // The pointer reaches into the live configuration, so it is fetched per call and not kept;
    // null means there is no configuration.
    const GameConfigManager* config = GameConfigManager::Instance();
    return config ? &config->tableSSPReward.datas : nullptr;
}

// The gold track's last level; no cap while the settings are not read.
int MaxRankGold() {
    const SeasonPassData* data = SeasonPassManager::data();
    return data ? data->MaxRankGold : INT_MAX;
}

void TrackLevel(int level) {
    SSPTracking::TrackSSP({{"Type", "CompleteLevel"}, {"LevelSSP", std::to_string(level)}});
}

}  // namespace

void DataSeasonPass::LoadAllDatas(std::string_view intDatas, std::string_view floatDatas,
                                  std::string_view stringDatas) {
    DataManagerBase::LoadAllDatas(intDatas, floatDatas, stringDatas);
    dictModelSSPData.reset();
}

OrderedDict<SSPRecord>& DataSeasonPass::LoadSSPData() {
    if (dictModelSSPData) return *dictModelSSPData;
    dictModelSSPData.emplace();
    const std::string text = DataUtils::GetString(kRecordsKey, "");
    if (text.empty()) return *dictModelSSPData;
    auto parsed = engine::ParseOrderedJson(text);
    if (!parsed || !parsed->is_object()) {
        DataUtils::LogException(*this, "cannot read \"season_pass\": not a JSON object");
        return *dictModelSSPData;
    }
    // Filled aside and moved in only at the end, so one unreadable record leaves the held map
    // empty, not half loaded.
    OrderedDict<SSPRecord> records;
    for (const auto& [key, value] : parsed->items()) {
        if (value.is_null()) continue;
        SSPRecord record = ModelSSPData::FromObject(value);
        if (!record) {
            DataUtils::LogException(*this, "cannot read \"season_pass\": record \"" + key + "\"");
            return *dictModelSSPData;
        }
        // Keyed by the record's own ID rather than the JSON key; the text is built before the move
        // empties the pointer.
        const std::string id = std::to_string(record->ID);
        records.Set(id, std::move(record));
    }
    *dictModelSSPData = std::move(records);
    return *dictModelSSPData;
}

void DataSeasonPass::SaveSSPData() {
    std::string out = "{";
    bool first = true;
    for (const auto& [key, record] : LoadSSPData()) {
        if (!record) continue;
        // The comma goes before each written record but the first. Skipped nulls do not clear the
        // flag, so they leave no stray comma.
        if (!first) out.push_back(',');
        first = false;
        JsonText::AppendString(out, key);
        out.push_back(':');
        JsonText::AppendJson(out, record->ToObject());
    }
    out.push_back('}');
    DataUtils::SetString(kRecordsKey, out);
}

void DataSeasonPass::AddChangedData(const ModelSSPData& record) {
    DataSyncUtils::AddChangedKey(StorageSSPKey(), std::to_string(record.ID), record.ToObject());
}

SSPRecord DataSeasonPass::FindSSPData(int id) {
    const SSPRecord* held = LoadSSPData().Find(std::to_string(id));
    return held ? *held : nullptr;
}

bool DataSeasonPass::CheckHasKeySPP(int id) { return FindSSPData(id) != nullptr; }

SSPRecord DataSeasonPass::GetSSPData(int id) {
    if (SSPRecord held = FindSSPData(id)) return held;
    auto record = std::make_shared<ModelSSPData>();
    record->ID = id;
    record->Type = SSPTypeFree;
    SaveSSPState(record);
    return record;
}

void DataSeasonPass::SaveSSPState(const SSPRecord& record) {
    if (!record) return;
    LoadSSPData().Set(std::to_string(record->ID), record);
    SaveSSPData();
    AddChangedData(*record);
}

// Unlike GetSSPData, this sets no type on a new record and does not save it; the caller has to do
// that after its edit.
ModelSSPData& DataSeasonPass::Changing(int id) {
    if (SSPRecord held = FindSSPData(id)) return *held;
    auto record = std::make_shared<ModelSSPData>();
    record->ID = id;
    return *LoadSSPData().Set(std::to_string(id), record);
}

void DataSeasonPass::Commit(const ModelSSPData& record) {
    SaveSSPData();
    AddChangedData(record);
}

void DataSeasonPass::AddScore(int id, int points, bool raiseEvents) {
    if (SSPRecord record = FindSSPData(id)) {
        record->Score += points;
        const auto* rows = TrackRows();
        const int rowCount = rows ? static_cast<int>(rows->size()) : 0;
        const int maxRank = MaxRankGold();
        if (record->Level < rowCount) {
            // With row costs 50, 60 and 70, level 0, score 30 and 100 new points, the 130 pays 50
            // and then 60, leaving level 2 and score 20, which is short of 70.
            do {
                // The loop condition tests only the rank cap, which is INT_MAX without settings,
                // so this check is what keeps the index inside the table.
                if (record->Level < 0 || record->Level >= rowCount) {
                    DataUtils::LogException(*this, "no track row at level " + std::to_string(record->Level));
                    break;
                }
                const int cost = (*rows)[record->Level].Point;
                if (record->Score < cost) break;
                record->Score -= cost;
                ++record->Level;
                SeasonPassManager::canAutoShow = true;
                record->Level = std::min(record->Level, maxRank);
                // Fires once per level passed, after the record is updated; the single POINT_SSP
                // event follows the save.
                if (raiseEvents) DataManagerEvent::RaiseCurrencyEvents(REWARD_TYPE::RANK_SSP);
            } while (record->Level < maxRank);
        }
        AddChangedData(*record);
    } else {
        ModelSSPData& fresh = Changing(id);
        fresh.Score = points;
        AddChangedData(fresh);
    }
    // Up to here only memory and the change log hold the new values; this one write persists them
    // for both branches.
    SaveSSPData();
    if (raiseEvents) DataManagerEvent::RaiseCurrencyEvents(REWARD_TYPE::POINT_SSP);
}

void DataSeasonPass::SetScore(int id, int points) {
    ModelSSPData& record = Changing(id);
    record.Score = points;
    Commit(record);
}

void DataSeasonPass::AddLevel(int id, int levels, bool raiseEvents) {
    // Has to be read before Changing, which adds a missing record and would make this true every
    // time.
    const bool had = CheckHasKeySPP(id);
    ModelSSPData& record = Changing(id);
    // A season without a record gets the levels granted, not a single one.
    record.Level = std::min(had ? record.Level + levels : levels, MaxRankGold());
    TrackLevel(record.Level);
    Commit(record);
    if (raiseEvents) DataManagerEvent::RaiseCurrencyEvents(REWARD_TYPE::RANK_SSP);
}

void DataSeasonPass::SetLevel(int id, int level) {
    ModelSSPData& record = Changing(id);
    // Stored as given: the MaxRankGold cap is applied in AddLevel and AddScore.
    record.Level = level;
    TrackLevel(level);
    Commit(record);
}

void DataSeasonPass::AddClaimStateFree(int id, int index) {
    ModelSSPData& record = Changing(id);
    auto& free = record.ClaimStateFree;
    // The first claim of index 4 goes to ClaimStateFree; a second finds it there and goes to
    // ClaimStateFreeAds, as does any later one.
    if (std::find(free.begin(), free.end(), index) != free.end())
        record.ClaimStateFreeAds.push_back(index);
    else
        free.push_back(index);
    Commit(record);
}

void DataSeasonPass::AddClaimStateGold(int id, int index) {
    ModelSSPData& record = Changing(id);
    // Gold claims have one list, so the index is appended with no look at earlier claims.
    record.ClaimStateGold.push_back(index);
    Commit(record);
}

void DataSeasonPass::SetType(int id, const std::string& type) {
    ModelSSPData& record = Changing(id);
    record.Type = type;
    Commit(record);
}

void DataSeasonPass::SetShowIntro(int id, int value) {
    ModelSSPData& record = Changing(id);
    record.ShowIntro = value;
    Commit(record);
}

}  // namespace game
