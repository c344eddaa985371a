#include "game/daily/DataSeasonPass.h"

#include <algorithm>
#include <climits>

#include "game/core/GameConfigManager.h"
#include "game/data/DataManagerEvent.h"
#include "game/data/DataSyncUtils.h"
#include "game/data/DataUtils.h"
#include "game/data/JsonText.h"
#include "game/data/RecordJson.h"

namespace game {
namespace {

engine::OrderedJson NewRecord(int id, int level, int score) {
    return engine::OrderedJson{{"id", id},
                               {"lv", level},
                               {"sc", score},
                               {"cs_f", engine::OrderedJson::array()},
                               {"cs_fa", engine::OrderedJson::array()},
                               {"cs_g", engine::OrderedJson::array()},
                               {"tp", nullptr},
                               {"si", 0}};
}

int Member(const engine::OrderedJson& record, const char* name) {
    return RecordJson::Member(record, name).value_or(0);
}

// The gold track's last rank; no cap while the season-pass settings are not read.
int MaxRankGold() {
    const GameConfigManager* config = GameConfigManager::Instance();
    if (!config || config->tableSeasonPass.datas.empty()) return INT_MAX;
    return config->tableSeasonPass.datas.front().MaxRankGold;
}

}  // namespace

void DataSeasonPass::LoadAllDatas(std::string_view intDatas, std::string_view floatDatas,
                                  std::string_view stringDatas) {
    DataManagerBase::LoadAllDatas(intDatas, floatDatas, stringDatas);
    records_.reset();
}

engine::OrderedJson& DataSeasonPass::Records() {
    if (records_) return *records_;
    records_ = engine::OrderedJson::object();
    const std::string text = DataUtils::GetString(kRecordsKey, "");
    if (text.empty()) return *records_;
    auto parsed = engine::ParseOrderedJson(text);
    if (parsed && parsed->is_object())
        records_ = std::move(*parsed);
    else
        DataUtils::LogException(*this, "cannot read \"season_pass\": not a JSON object");
    return *records_;
}

std::optional<engine::OrderedJson> DataSeasonPass::GetRecord(int id) {
    const engine::OrderedJson& records = Records();
    auto it = records.find(std::to_string(id));
    if (it == records.end() || !it->is_object()) return std::nullopt;
    return *it;
}

void DataSeasonPass::Save(const std::string& key) {
    DataSyncUtils::AddChangedKey(kRecordsKey, key, Records()[key]);
    DataUtils::SetString(kRecordsKey, JsonText::Dump(Records()));
}

void DataSeasonPass::AddScore(int id, int points, bool raiseEvents) {
    const std::string key = std::to_string(id);
    engine::OrderedJson& records = Records();
    if (!records.contains(key) || !records[key].is_object()) {
        records[key] = NewRecord(id, 0, points);
    } else {
        engine::OrderedJson& record = records[key];
        int level = Member(record, "lv");
        int score = Member(record, "sc") + points;
        const GameConfigManager* config = GameConfigManager::Instance();
        const auto* rows = config ? &config->tableSSPReward.datas : nullptr;
        const int maxRank = MaxRankGold();
        if (rows && level < static_cast<int>(rows->size())) {
            do {
                if (level >= static_cast<int>(rows->size())) {
                    DataUtils::LogException(*this, "no track row at level " + std::to_string(level));
                    break;
                }
                const int cost = (*rows)[level].Point;
                if (score < cost) break;
                score -= cost;
                level = std::min(level + 1, maxRank);
                if (raiseEvents) DataManagerEvent::RaiseCurrencyEvents(REWARD_TYPE::RANK_SSP);
            } while (level < maxRank);
        }
        record["lv"] = level;
        record["sc"] = score;
    }
    Save(key);
    if (raiseEvents) DataManagerEvent::RaiseCurrencyEvents(REWARD_TYPE::POINT_SSP);
}

void DataSeasonPass::AddLevel(int id, int levels, bool raiseEvents) {
    const std::string key = std::to_string(id);
    engine::OrderedJson& records = Records();
    if (!records.contains(key) || !records[key].is_object())
        records[key] = NewRecord(id, 1, 0);
    else
        records[key]["lv"] = std::min(Member(records[key], "lv") + levels, MaxRankGold());
    Save(key);
    if (raiseEvents) DataManagerEvent::RaiseCurrencyEvents(REWARD_TYPE::RANK_SSP);
}

void DataSeasonPass::SetShowIntro(int id, int value) {
    const std::string key = std::to_string(id);
    engine::OrderedJson& records = Records();
    if (!records.contains(key) || !records[key].is_object()) records[key] = NewRecord(id, 1, 0);
    records[key]["si"] = value;
    Save(key);
}

}  // namespace game
