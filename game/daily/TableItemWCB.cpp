/*
 * Collects the day rows into `datas`, where day n is later taken from index n - 1.
 */
#include "game/daily/TableItemWCB.h"

namespace game {

TableItemWCB TableItemWCB::LoadLocalCfg() {
    TableItemWCB table;
    for (auto& [key, row] : TableReader::Rows<ItemWCBTask>(TABLE_NAME)) {
        table.datas.push_back(std::move(row));
    }
    return table;
}

}  // namespace game
