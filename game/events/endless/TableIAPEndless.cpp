/*
 * Loads the paid boxes by moving each parsed row into a table returned by value.
 */
#include "game/events/endless/TableIAPEndless.h"

namespace game {

TableIAPEndless TableIAPEndless::LoadLocalCfg() {
    TableIAPEndless table;
    for (auto& [key, row] : TableReader::Rows<ItemIAPEndless>(TABLE_NAME)) {
        table.datas.push_back(std::move(row));
    }
    return table;
}

}  // namespace game
