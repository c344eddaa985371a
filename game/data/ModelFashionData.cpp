/*
 * Converts a wardrobe record to a JSON object and back, giving no record when the members cannot
 * be read.
 */
#include "game/data/ModelFashionData.h"

#include "game/data/RecordJson.h"

namespace game {

engine::OrderedJson ModelFashionData::ToObject() const {
    return engine::OrderedJson{{"id", id},     {"type", type},  {"Unlock", Unlock}, {"BuyOption", BuyOption},
                               {"Clan", Clan}, {"Group", Group}};
}

std::optional<ModelFashionData> ModelFashionData::FromObject(const engine::OrderedJson& object) {
    // The values come back by position in this list, so its order must match the constructor's;
    // with six ints a swap would still compile.
    static constexpr std::array<const char*, 6> kNames = {"id",        "type", "Unlock",
                                                          "BuyOption", "Clan", "Group"};
    auto v = RecordJson::Members(object, kNames);
    if (!v) return std::nullopt;
    return ModelFashionData((*v)[0], (*v)[1], (*v)[2], (*v)[3], (*v)[4], (*v)[5]);
}

}  // namespace game
