/*
 * Loads one month's season pass rows, builds their rewards and refuses a file that sells a product
 * id twice.
 */
#include "game/store/TableSeasonPassIAP.h"

#include <set>
#include <string>

#include "game/core/TableClock.h"

namespace game {

TableSeasonPassIAP TableSeasonPassIAP::LoadLocalCfg() { return LoadLocalCfg(TableClock::LocalMonth()); }

TableSeasonPassIAP TableSeasonPassIAP::LoadLocalCfg(int month) {
    // Set before reading, so load errors below name the right file; month 3 gives "IAP_SSP3".
    TABLE_NAME = kNamePrefix + std::to_string(month);
    auto table = TableReader::Record<TableSeasonPassIAP>(TABLE_NAME);
    std::set<std::string> productIds;  // a restored purchase is granted from the row of its id
    for (auto& row : table.SeasonPass) {
        row.Rewards = TableReader::BuildRewards(TABLE_NAME, row.ListRewardID, row.ListReward);
        // Rows without a product id are exempt, so several may leave it empty.
        if (!row.Bundle.empty() && !productIds.insert(row.Bundle).second)
            throw TableLoadError(TABLE_NAME, "product id \"" + row.Bundle + "\" sells more than one row");
    }
    return table;
}

}  // namespace game
