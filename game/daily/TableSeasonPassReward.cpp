/*
 * Loads one month's track, by default that of the clock's local month, and builds both reward
 * lists of a row before storing it.
 */
#include "game/daily/TableSeasonPassReward.h"

#include "game/core/TableClock.h"

namespace game {

TableSeasonPassReward TableSeasonPassReward::LoadLocalCfg() { return LoadLocalCfg(TableClock::LocalMonth()); }

TableSeasonPassReward TableSeasonPassReward::LoadLocalCfg(int month) {
    // Month 3 reads "SeasonPass_rewardT3"; the name is static and stays set afterwards.
    TABLE_NAME = kNamePrefix + std::to_string(month);
    TableSeasonPassReward table;
    for (auto& [key, row] : TableReader::Rows<SSPRewardData>(TABLE_NAME)) {
        row.GoldRewards = TableReader::BuildRewards(TABLE_NAME, row.Gold_id_reward, row.Gold_reward);
        row.FreeRewards = TableReader::BuildRewards(TABLE_NAME, row.Free_id_reward, row.Free_reward);
        table.datas.push_back(std::move(row));
    }
    return table;
}

}  // namespace game
