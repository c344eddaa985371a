/*
 * Reads the spend tiers in file order, which TableStore::SpendTier relies on when it indexes rows.
 */
#include "game/store/StoreTypeTable.h"

namespace game {

StoreTypeTable StoreTypeTable::LoadLocalCfg() {
    StoreTypeTable table;
    for (auto& [key, row] : TableReader::NamedRows<StoreItemType>(TABLE_NAME)) {
        table.datas.push_back(std::move(row));
    }
    return table;
}

}  // namespace game
