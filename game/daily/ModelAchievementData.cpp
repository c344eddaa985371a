#include "game/daily/ModelAchievementData.h"

#include "game/data/RecordJson.h"

namespace game {
namespace {

ModelAchievementData FromValues(const std::array<int, 4>& v) {
    return ModelAchievementData{v[0], v[1], v[2], v[3]};
}

}  // namespace

engine::OrderedJson ModelAchievementData::ToObject() const {
    return engine::OrderedJson{
        {"ID", ID}, {"Score", Score}, {"Level", Level}, {"RecommentState", RecommentState}};
}

std::optional<ModelAchievementData> ModelAchievementData::FromObject(const engine::OrderedJson& object) {
    static constexpr std::array<const char*, 4> kNames = {"ID", "Score", "Level", "RecommentState"};
    auto v = RecordJson::Members(object, kNames);
    if (!v) return std::nullopt;
    return FromValues(*v);
}

std::optional<ModelAchievementData> ModelAchievementData::FromArray(const engine::OrderedJson& array) {
    auto v = RecordJson::Elements<kArrayLength>(array);
    if (!v) return std::nullopt;
    return FromValues(*v);
}

}  // namespace game
