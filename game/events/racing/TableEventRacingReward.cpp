/*
 * Reads the racing event's reward table and fills each row's Rewards from its List_Reward and
 * Num_Reward, then returns the table by value.
 */
#include "game/events/racing/TableEventRacingReward.h"

namespace game {

TableEventRacingReward TableEventRacingReward::LoadLocalCfg() {
    auto table = TableReader::Record<TableEventRacingReward>(TABLE_NAME);
    // Both lists are walked by pointer and row by reference, so the rewards land in the table that
    // is returned, not in copies.
    for (auto* list : {&table.Milestones, &table.TopBox})
        for (auto& row : *list)
            row.Rewards = TableReader::BuildRewards(TABLE_NAME, row.List_Reward, row.Num_Reward);
    return table;
}

}  // namespace game
