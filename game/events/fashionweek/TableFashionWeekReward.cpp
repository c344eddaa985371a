#include "game/events/fashionweek/TableFashionWeekReward.h"

namespace game {

TableFashionWeekReward TableFashionWeekReward::LoadLocalCfg() {
    TableFashionWeekReward table;
    for (auto& [key, row] : TableReader::Rows<FashionWeekData>(TABLE_NAME)) {
        row.Rewards = TableReader::BuildRewards(TABLE_NAME, row.Id_reward, row.Reward);
        table.datas.push_back(std::move(row));
    }
    return table;
}

}  // namespace game
