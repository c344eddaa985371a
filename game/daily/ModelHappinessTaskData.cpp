/*
 * Turns a happiness slot into a JSON object and back, giving no record when its members cannot be
 * read.
 */
#include "game/daily/ModelHappinessTaskData.h"

#include <array>

#include "game/data/RecordJson.h"

namespace game {

engine::OrderedJson ModelHappinessTaskData::ToObject() const {
    // State is saved as its number, so the enum's values must stay fixed: a saved 2 reads back as
    // Claim.
    return engine::OrderedJson{{"ID", ID},
                               {"CurrentTask", CurrentTask},
                               {"Score", Score},
                               {"Goal", Goal},
                               {"State", static_cast<int>(State)}};
}

std::optional<ModelHappinessTaskData> ModelHappinessTaskData::FromObject(const engine::OrderedJson& object) {
    // The order of the names decides the indexes used below, so the two must change together.
    static constexpr std::array<const char*, 5> kNames = {"ID", "CurrentTask", "Score", "Goal", "State"};
    auto v = RecordJson::Members(object, kNames);
    if (!v) return std::nullopt;
    return ModelHappinessTaskData{(*v)[0], (*v)[1], (*v)[2], (*v)[3],
                                  static_cast<HappinessTaskState>((*v)[4])};
}

}  // namespace game
