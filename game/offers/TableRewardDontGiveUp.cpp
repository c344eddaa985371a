/*
 * Loads the don't-give-up rows and joins each row's reward ids and amounts into Rewards before
 * moving it into the list.
 */
#include "game/offers/TableRewardDontGiveUp.h"

namespace game {

TableRewardDontGiveUp TableRewardDontGiveUp::LoadLocalCfg() {
    TableRewardDontGiveUp table;
    for (auto& [key, row] : TableReader::Rows<ItemRewardDontGiveUp>(TABLE_NAME)) {
        row.Rewards = TableReader::BuildRewards(TABLE_NAME, row.ListIDReward, row.NumReward);
        table.datas.push_back(std::move(row));
    }
    return table;
}

}  // namespace game
