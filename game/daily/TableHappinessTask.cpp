/*
 * Loads the three task pools as one record, then builds every task's rewards in place.
 */
#include "game/daily/TableHappinessTask.h"

namespace game {

TableHappinessTask TableHappinessTask::LoadLocalCfg() {
    auto table = TableReader::Record<TableHappinessTask>(TABLE_NAME);
    // Pointers to the pools let the loop change the table's own tasks.
    for (auto* pool : {&table.PersonalTask, &table.InGameQuickTasks, &table.InGameNormalTasks})
        for (auto& task : *pool)
            task.Rewards = TableReader::BuildRewards(TABLE_NAME, task.ID_Reward, task.Num_Reward);
    return table;
}

}  // namespace game
