/*
 * Loads the rank reward table, then builds each row's Rewards from its two number lists, since the
 * table itself carries no such field.
 */
#include "game/events/emergencyrush/TableEventEmergencyRushReward.h"

namespace game {

TableEventEmergencyRushReward TableEventEmergencyRushReward::LoadLocalCfg() {
    auto table = TableReader::Record<TableEventEmergencyRushReward>(TABLE_NAME);
    for (auto* list : {&table.TopBest, &table.TopTotal})
        for (auto& row : *list)
            row.Rewards = TableReader::BuildRewards(TABLE_NAME, row.List_Reward, row.Num_Reward);
    return table;
}

}  // namespace game
