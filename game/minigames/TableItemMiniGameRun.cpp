/*
 * Fills datas by moving in each row the reader yields; the keys are not kept.
 */
#include "game/minigames/TableItemMiniGameRun.h"

namespace game {

TableItemMiniGameRun TableItemMiniGameRun::LoadLocalCfg() {
    TableItemMiniGameRun table;
    for (auto& [key, row] : TableReader::Rows<ItemMiniGameRun>(TABLE_NAME)) {
        table.datas.push_back(std::move(row));
    }
    return table;
}

}  // namespace game
