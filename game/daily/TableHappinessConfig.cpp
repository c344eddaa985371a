/*
 * Loads the day chests, turning each row's parallel BoxRewardID and BoxReward lists into Rewards
 * before the row is moved into datas.
 */
#include "game/daily/TableHappinessConfig.h"

namespace game {

TableHappinessConfig TableHappinessConfig::LoadLocalCfg() {
    TableHappinessConfig table;
    for (auto& [key, row] : TableReader::Rows<HappinessConfigData>(TABLE_NAME)) {
        row.Rewards = TableReader::BuildRewards(TABLE_NAME, row.BoxRewardID, row.BoxReward);
        table.datas.push_back(std::move(row));
    }
    return table;
}

}  // namespace game
