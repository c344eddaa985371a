/*
 * Loads the bonus calendar and pairs each row's id and amount lists into ready rewards.
 */
#include "game/daily/TableDailyBonus.h"

namespace game {

TableDailyBonus TableDailyBonus::LoadLocalCfg() {
    TableDailyBonus table;
    for (auto& [key, row] : TableReader::Rows<DailyBonusItemData>(TABLE_NAME)) {
        // Built before the move below, which empties row.
        row.Rewards = TableReader::BuildRewards(TABLE_NAME, row.ListID, row.ListReward);
        row.Rewards_2 = TableReader::BuildRewards(TABLE_NAME, row.ListID_2, row.ListReward_2);
        table.datas.push_back(std::move(row));
    }
    return table;
}

}  // namespace game
