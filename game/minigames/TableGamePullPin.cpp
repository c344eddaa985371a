#include "game/minigames/TableGamePullPin.h"

namespace game {

TableGamePullPin TableGamePullPin::LoadLocalCfg() {
    TableGamePullPin table;
    for (auto& [key, row] : TableReader::Rows<ItemGamePullPin>(TABLE_NAME)) {
        row.Rewards = TableReader::BuildRewards(TABLE_NAME, row.ListIDReward, row.NumReward);
        table.datas.push_back(std::move(row));
    }
    return table;
}

}  // namespace game
