/*
 * Loads the endless hub entries, building Rewards from the id and amount lists while the row is
 * still intact, then moving it.
 */
#include "game/minigames/TableGameMinigameEndLess.h"

namespace game {

TableGameMinigameEndLess TableGameMinigameEndLess::LoadLocalCfg() {
    TableGameMinigameEndLess table;
    for (auto& [key, row] : TableReader::Rows<ItemGameEndLess>(TABLE_NAME)) {
        row.Rewards = TableReader::BuildRewards(TABLE_NAME, row.RewardID, row.RewardNum);
        table.datas.push_back(std::move(row));
    }
    return table;
}

}  // namespace game
