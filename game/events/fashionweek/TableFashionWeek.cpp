/*
 * Builds the monthly table by moving each row read from "FashionWeek" into `datas`, in reading
 * order.
 */
#include "game/events/fashionweek/TableFashionWeek.h"

namespace game {

TableFashionWeek TableFashionWeek::LoadLocalCfg() {
    TableFashionWeek table;
    for (auto& [key, row] : TableReader::Rows<FashionWeek>(TABLE_NAME)) {
        table.datas.push_back(std::move(row));
    }
    return table;
}

}  // namespace game
