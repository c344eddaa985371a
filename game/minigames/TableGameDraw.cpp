/*
 * Loads the drawing puzzle rows, joining each row's reward ids and amounts into Rewards before
 * moving it into datas.
 */
#include "game/minigames/TableGameDraw.h"

namespace game {

TableGameDraw TableGameDraw::LoadLocalCfg() {
    TableGameDraw table;
    for (auto& [key, row] : TableReader::Rows<ItemGameDraw>(TABLE_NAME)) {
        row.Rewards = TableReader::BuildRewards(TABLE_NAME, row.RewardID, row.RewardNum);
        table.datas.push_back(std::move(row));
    }
    return table;
}

}  // namespace game
