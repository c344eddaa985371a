/*
 * Turns one decoration record into JSON and back, in two forms: an object with four named members
 * and a shorter array with three.
 */
#include "game/data/ModelDecorateData.h"

#include "game/data/RecordJson.h"

namespace game {

engine::OrderedJson ModelDecorateData::ToObject() const {
    return engine::OrderedJson{
        {"id", id}, {"Unlock", Unlock}, {"ShowOption", ShowOption}, {"IDOption", IDOption}};
}

// IDOption is not written, so a record 7, 1, 1, 3 becomes [7,1,1] and FromArray gives it back as
// 7, 1, 1, 0.
engine::OrderedJson ModelDecorateData::ToArray() const {
    return engine::OrderedJson::array({id, Unlock, ShowOption});
}

std::optional<ModelDecorateData> ModelDecorateData::FromObject(const engine::OrderedJson& object) {
    static constexpr std::array<const char*, 4> kNames = {"id", "Unlock", "ShowOption", "IDOption"};
    auto v = RecordJson::Members(object, kNames);
    if (!v) return std::nullopt;
    return ModelDecorateData((*v)[0], (*v)[1], (*v)[2], (*v)[3]);
}

std::optional<ModelDecorateData> ModelDecorateData::FromArray(const engine::OrderedJson& array) {
    auto v = RecordJson::Elements<kArrayLength>(array);
    if (!v) return std::nullopt;
    return ModelDecorateData((*v)[0], (*v)[1], (*v)[2], 0);
}

}  // namespace game
