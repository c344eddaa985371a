/*
 * Converts an achievement record to and from JSON and saves it on each change made through a
 * setter. Reading accepts the short member names, the older long ones or a plain array, and all
 * three go through the same four-value order.
 */
#include "game/daily/ModelAchievementData.h"

#include "game/data/DataManager.h"
#include "game/data/RecordJson.h"

namespace game {
namespace {

// The order is ID, Score, Level, RecommentState. Both name tables below must list their members in
// it, or values would land in the wrong fields.
ModelAchievementData FromValues(const std::array<int, 4>& v) {
    return ModelAchievementData{v[0], v[1], v[2], v[3]};
}

void Store(const ModelAchievementData& record) {
    if (DataModel* model = DataManager::GetDataModel()) model->achievement.SaveAchievementState(record);
}

}  // namespace

// The comma assigns the member before Store runs, so the saved record, which is passed whole,
// already holds the new value.
void ModelAchievementData::_ID(int v) { ID = v, Store(*this); }
void ModelAchievementData::_Score(int v) { Score = v, Store(*this); }
void ModelAchievementData::_Level(int v) { Level = v, Store(*this); }
void ModelAchievementData::_RecommentState(int v) { RecommentState = v, Store(*this); }

engine::OrderedJson ModelAchievementData::ToObject() const {
    return engine::OrderedJson{{"id", ID}, {"sc", Score}, {"lv", Level}, {"re", RecommentState}};
}

std::optional<ModelAchievementData> ModelAchievementData::FromObject(const engine::OrderedJson& object) {
    static constexpr std::array<const char*, 4> kNames = {"id", "sc", "lv", "re"};
    static constexpr std::array<const char*, 4> kOldNames = {"ID", "Score", "Level", "RecommentState"};
    // The long names are used only when "id" is missing and "ID" is present, so an object with
    // both is read by the short names.
    const bool old = object.is_object() && !object.contains("id") && object.contains("ID");
    auto v = RecordJson::Members(object, old ? kOldNames : kNames);
    if (!v) return std::nullopt;
    return FromValues(*v);
}

std::optional<ModelAchievementData> ModelAchievementData::FromArray(const engine::OrderedJson& array) {
    auto v = RecordJson::Elements<kArrayLength>(array);
    if (!v) return std::nullopt;
    return FromValues(*v);
}

}  // namespace game
