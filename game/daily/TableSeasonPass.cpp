/*
 * Moves every row into `datas`, not just the first; an empty table leaves it empty.
 */
#include "game/daily/TableSeasonPass.h"

namespace game {

TableSeasonPass TableSeasonPass::LoadLocalCfg() {
    TableSeasonPass table;
    for (auto& [key, row] : TableReader::Rows<SeasonPassData>(TABLE_NAME)) {
        table.datas.push_back(std::move(row));
    }
    return table;
}

}  // namespace game
