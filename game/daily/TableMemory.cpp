/*
 * Loads the rows and derives each one's `Rewards`, which is not a mapped column, from its type and
 * quantity lists.
 */
#include "game/daily/TableMemory.h"

namespace game {

TableMemory TableMemory::LoadLocalCfg() {
    TableMemory table;
    for (auto& [key, row] : TableReader::Rows<MemoryItemData>(TABLE_NAME)) {
        row.Rewards = TableReader::BuildRewards(TABLE_NAME, row.ListRewardType, row.ListQuantity);
        table.datas.push_back(std::move(row));
    }
    return table;
}

}  // namespace game
