/*
 * Loads the pick-one packs from the table that matches the player's segment, or from a named one.
 */
#include "game/offers/TablePickOneOffer.h"

#include "game/core/GameSetting.h"

namespace game {

TablePickOneOffer TablePickOneOffer::LoadLocalCfg() {
    return LoadLocalCfg(GameSetting::_typeUser == TYPE_USER::IAA ? TABLE_NAME_IAA : TABLE_NAME);
}

TablePickOneOffer TablePickOneOffer::LoadLocalCfg(const std::string& name) {
    TablePickOneOffer table;
    for (auto& [key, row] : TableReader::Rows<ItemPickOneOffer>(name)) {
        // Rewards is not among the table row's listed fields, so it is built here from the two
        // lists.
        row.Rewards = TableReader::BuildRewards(name, row.ListRewardID, row.ListReward);
        table.datas.push_back(std::move(row));
    }
    return table;
}

}  // namespace game
