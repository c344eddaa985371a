#pragma once
// Least form of the season-pass store (prefix "season_pass"): the seasons' records live as one JSON
// object {"<season id>": {"id", "lv", "sc", "cs_f", "cs_fa", "cs_g", "tp", "si"}} in the preference
// entry "season_pass", and each change is logged under that category as the whole record. Only the
// points and levels that rewards grant are handled here; members this form does not use are kept as
// read. Owned by the data model; main thread only.
#include <optional>
#include <string>

#include "engine/io/Json.h"
#include "game/data/DataManagerBase.h"

namespace game {

class DataSeasonPass : public DataManagerBase {
public:
    static constexpr const char* kRecordsKey = "season_pass";

    std::string StorageKeyPrefix() const override { return "season_pass"; }
    void LoadAllDatas(std::string_view intDatas = {}, std::string_view floatDatas = {},
                      std::string_view stringDatas = {}) override;

    // Adds points and passes every track level they pay for (never above the gold track's last rank);
    // a season without a record starts one holding the points.
    void AddScore(int id, int points, bool raiseEvents);
    // Adds levels up to the gold track's last rank; a season without a record starts at level 1.
    void AddLevel(int id, int levels, bool raiseEvents);
    // Marks the season's introduction as shown ("si"); a season without a record starts one at level 1.
    void SetShowIntro(int id, int value);

    // The season's record as saved, or null when it has none.
    std::optional<engine::OrderedJson> GetRecord(int id);

private:
    engine::OrderedJson& Records();
    void Save(const std::string& key);

    std::optional<engine::OrderedJson> records_;
};

}  // namespace game
