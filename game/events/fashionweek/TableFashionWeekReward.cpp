/*
 * Loads a reward track by table name, joining each row's reward ids and amounts into items before
 * the row is kept.
 */
#include "game/events/fashionweek/TableFashionWeekReward.h"

namespace game {

TableFashionWeekReward TableFashionWeekReward::LoadLocalCfg(const std::string& name) {
    TableFashionWeekReward table;
    for (auto& [key, row] : TableReader::Rows<FashionWeekData>(name)) {
        row.Rewards = TableReader::BuildRewards(name, row.Id_reward, row.Reward);
        table.datas.push_back(std::move(row));
    }
    return table;
}

}  // namespace game
