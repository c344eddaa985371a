#pragma once
// Least form of the happiness-task store (prefix "Happiness"; task records in the preference entry
// "Happiness"). Owned by the data model.
#include <string>

#include "game/data/DataManagerBase.h"

namespace game {

class DataHappinessTask : public DataManagerBase {
public:
    std::string StorageKeyPrefix() const override { return "Happiness"; }
    // Adds to task `idTask` of line `id` while it runs; no task line runs until the happiness tasks do.
    void AddTaskScore(int id, int idTask, int score) { (void)id, (void)idTask, (void)score; }
};

}  // namespace game
