#include "game/store/TableSeasonPassIAP.h"

#include "game/core/TableClock.h"

namespace game {

TableSeasonPassIAP TableSeasonPassIAP::LoadLocalCfg() { return LoadLocalCfg(TableClock::LocalMonth()); }

TableSeasonPassIAP TableSeasonPassIAP::LoadLocalCfg(int month) {
    TABLE_NAME = kNamePrefix + std::to_string(month);
    auto table = TableReader::Record<TableSeasonPassIAP>(TABLE_NAME);
    for (auto& row : table.SeasonPass)
        row.Rewards = TableReader::BuildRewards(TABLE_NAME, row.ListRewardID, row.ListReward);
    return table;
}

}  // namespace game
