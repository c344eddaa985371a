#include "game/level/TableRewardLevel.h"

namespace game {

TableRewardLevel TableRewardLevel::LoadLocalCfg() {
    TableRewardLevel table;
    for (auto& [key, row] : TableReader::Rows<ItemRewardLevel>(TABLE_NAME)) {
        row.Rewards = TableReader::BuildRewards(TABLE_NAME, row.ListIDreward, row.NunReward);
        table.datas.push_back(std::move(row));
    }
    return table;
}

}  // namespace game
