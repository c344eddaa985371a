/*
 * Loads the single piggy bank row in use.
 */
#include "game/offers/TablePiggyBank.h"

namespace game {

TablePiggyBank TablePiggyBank::LoadLocalCfg(const std::string& /*userType*/) {
    auto rows = TableReader::NamedRows<PiggyBankData>(TABLE_NAME);
    const PiggyBankData* row = rows.Find(kRowInUse);
    if (!row) throw TableLoadError(TABLE_NAME, "no row \"1\"");
    TablePiggyBank table;
    // Copied because `row` points into `rows`, which is destroyed on return.
    table.data = *row;
    return table;
}

}  // namespace game
