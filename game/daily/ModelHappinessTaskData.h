#pragma once
// One happiness-task slot: the task drawn for it, its progress, the goal copied from the task row and
// its state. Saved by DataHappinessTask with the members "ID", "CurrentTask", "Score", "Goal", "State".
#include <optional>

#include "engine/io/Json.h"

namespace game {

enum class HappinessTaskState : int { DoIt = 0, Doing = 1, Claim = 2, Completed = 3 };

struct ModelHappinessTaskData {
    int ID = 0;
    int CurrentTask = 0;
    int Score = 0;
    int Goal = 0;
    HappinessTaskState State = HappinessTaskState::DoIt;

    engine::OrderedJson ToObject() const;
    static std::optional<ModelHappinessTaskData> FromObject(const engine::OrderedJson& object);
    bool operator==(const ModelHappinessTaskData&) const = default;
};

}  // namespace game
