#pragma once
// One achievement record: its score, reached level and recommendation state.
#include <array>
#include <cstddef>
#include <optional>

#include "engine/io/Json.h"

namespace game {

struct ModelAchievementData {
    int ID = 0;
    int Score = 0;
    int Level = 0;
    int RecommentState = 0;

    static constexpr std::size_t kArrayLength = 4;
    engine::OrderedJson ToObject() const;
    static std::optional<ModelAchievementData> FromObject(const engine::OrderedJson& object);
    static std::optional<ModelAchievementData> FromArray(const engine::OrderedJson& array);
    bool operator==(const ModelAchievementData&) const = default;
};

}  // namespace game
