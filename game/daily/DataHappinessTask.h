#pragma once
// Least form of the happiness-task store (prefix "Happiness"; task records in the preference entry
// "Happiness"). Owned by the data model.
#include <string>

#include "game/data/DataManagerBase.h"

namespace game {

class DataHappinessTask : public DataManagerBase {
public:
    std::string StorageKeyPrefix() const override { return "Happiness"; }
    // Least form: keeps the score reported for a slot's task under "Score_<slot>_<task>"; whether
    // the task is shown, open and current is the happiness event's to decide.
    void AddTaskScore(int slot, int task, int score) {
        const std::string key = "Score_" + std::to_string(slot) + "_" + std::to_string(task);
        SetInt(key, GetInt(key, 0) + score);
    }
};

}  // namespace game
