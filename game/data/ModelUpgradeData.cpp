/*
 * Converts an upgrade record to and from JSON, either as an object with named members or as an
 * array where position alone identifies the value.
 */
#include "game/data/ModelUpgradeData.h"

#include "game/data/RecordJson.h"

namespace game {

engine::OrderedJson ModelUpgradeData::ToObject() const {
    return engine::OrderedJson{{"id", id}, {"lvl", lvl}, {"eff", eff}, {"effgp", effgp}};
}

// FromArray reads by these positions, so a reordering here must be made there too.
engine::OrderedJson ModelUpgradeData::ToArray() const {
    return engine::OrderedJson::array({id, lvl, eff, effgp});
}

std::optional<ModelUpgradeData> ModelUpgradeData::FromObject(const engine::OrderedJson& object) {
    static constexpr std::array<const char*, 4> kNames = {"id", "lvl", "eff", "effgp"};
    auto v = RecordJson::Members(object, kNames);
    if (!v) return std::nullopt;
    ModelUpgradeData record((*v)[0], (*v)[1], (*v)[2]);
    // The constructor takes only three values and leaves effgp at 0, so the fourth is assigned
    // separately.
    record.effgp = (*v)[3];
    return record;
}

std::optional<ModelUpgradeData> ModelUpgradeData::FromArray(const engine::OrderedJson& array) {
    auto v = RecordJson::Elements<kArrayLength>(array);
    if (!v) return std::nullopt;
    ModelUpgradeData record((*v)[0], (*v)[1], (*v)[2]);
    record.effgp = (*v)[3];
    return record;
}

}  // namespace game
