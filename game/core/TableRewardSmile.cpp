/*
 * Loads the rows in file order and fills each row's Rewards, which is not itself read from the
 * file.
 */
#include "game/core/TableRewardSmile.h"

namespace game {

TableRewardSmile TableRewardSmile::LoadLocalCfg() {
    TableRewardSmile table;
    for (auto& [id, row] : TableReader::Rows<ItemRewardSmile>(TABLE_NAME)) {
        row.Rewards = TableReader::BuildRewards(TABLE_NAME, row.ListIDreward, row.NunReward);
        table.datas.push_back(std::move(row));
    }
    return table;
}

}  // namespace game
