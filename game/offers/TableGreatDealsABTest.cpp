/*
 * Flattens the named rows into a plain list, moving each row out and dropping its key.
 */
#include "game/offers/TableGreatDealsABTest.h"

namespace game {

TableGreatDealsABTest TableGreatDealsABTest::LoadLocalCfg() {
    TableGreatDealsABTest table;
    for (auto& [key, row] : TableReader::NamedRows<TableGreatDealsItem>(TABLE_NAME)) {
        table.datas.push_back(std::move(row));
    }
    return table;
}

}  // namespace game
