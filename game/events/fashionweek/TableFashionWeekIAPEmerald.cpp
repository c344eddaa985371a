/*
 * Moves each row of the emerald pack table into `datas` in reading order, with no further
 * processing.
 */
#include "game/events/fashionweek/TableFashionWeekIAPEmerald.h"

namespace game {

TableFashionWeekIAPEmerald TableFashionWeekIAPEmerald::LoadLocalCfg() {
    TableFashionWeekIAPEmerald table;
    for (auto& [key, row] : TableReader::Rows<ItemDataFashionWeekEmerald>(TABLE_NAME)) {
        table.datas.push_back(std::move(row));
    }
    return table;
}

}  // namespace game
