/*
 * Reads the single record, then derives `Rewards`, which is not a mapped column, from its lists.
 */
#include "game/daily/TableRewardWCB.h"

namespace game {

TableRewardWCB TableRewardWCB::LoadLocalCfg() {
    auto table = TableReader::Record<TableRewardWCB>(TABLE_NAME);
    table.Rewards = TableReader::BuildRewards(TABLE_NAME, table.ID_Reward, table.Num_Reward);
    return table;
}

}  // namespace game
