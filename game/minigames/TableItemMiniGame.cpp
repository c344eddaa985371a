/*
 * Moves each row the reader yields into datas in turn; the row keys are dropped.
 */
#include "game/minigames/TableItemMiniGame.h"

namespace game {

TableItemMiniGame TableItemMiniGame::LoadLocalCfg() {
    TableItemMiniGame table;
    for (auto& [key, row] : TableReader::Rows<ItemMiniGameData>(TABLE_NAME)) {
        table.datas.push_back(std::move(row));
    }
    return table;
}

}  // namespace game
