/*
 * Collects the holiday rows into a list by moving each one, without parsing its time strings.
 */
#include "game/offers/TableOfferHoliday.h"

namespace game {

TableOfferHoliday TableOfferHoliday::LoadLocalCfg() {
    TableOfferHoliday table;
    for (auto& [key, row] : TableReader::Rows<OfferHolidayItemData>(TABLE_NAME)) {
        table.datas.push_back(std::move(row));
    }
    return table;
}

}  // namespace game
