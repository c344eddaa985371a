/*
 * Loads the pull-pin level rows with their rewards built, and answers whether a level has a row.
 */
#include "game/minigames/TableGamePullPin.h"

#include <exception>

#include "engine/core/Log.h"

namespace game {

TableGamePullPin TableGamePullPin::LoadLocalCfg() {
    TableGamePullPin table;
    for (auto& [key, row] : TableReader::Rows<ItemGamePullPin>(TABLE_NAME)) {
        row.Rewards = TableReader::BuildRewards(TABLE_NAME, row.ListIDReward, row.NumReward);
        table.datas.push_back(std::move(row));
    }
    return table;
}

bool TableGamePullPin::HasRow(int level) {
    try {
        return TableReader::Rows<ItemGamePullPin>(TABLE_NAME).Find(level) != nullptr;
    } catch (const std::exception& e) {
        // A table that throws while being read is logged and counts as having no row, so callers
        // need no handler for it.
        engine::Log::Error("minigames", e.what());
        return false;
    }
}

}  // namespace game
