#pragma once
// One achievement's saved record: its counter, the levels claimed and the announcement mark (the level
// + 1 last queued for the toast). Saved as {"id", "sc", "lv", "re"}; the underscore setters store the
// record through the data model's achievement store.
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

    int _ID() const { return ID; }
    int _Score() const { return Score; }
    int _Level() const { return Level; }
    int _RecommentState() const { return RecommentState; }
    void _ID(int v);
    void _Score(int v);
    void _Level(int v);
    void _RecommentState(int v);

    static constexpr std::size_t kArrayLength = 4;
    engine::OrderedJson ToObject() const;
    // Also reads the long member names older saves wrote.
    static std::optional<ModelAchievementData> FromObject(const engine::OrderedJson& object);
    static std::optional<ModelAchievementData> FromArray(const engine::OrderedJson& array);
    bool operator==(const ModelAchievementData&) const = default;
};

}  // namespace game
