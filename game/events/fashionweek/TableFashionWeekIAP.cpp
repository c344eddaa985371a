/*
 * Picks the pack table that fits the player's spend and completes each row with its reward items.
 * The loader without arguments turns the spend into a tier and passes it to the other one, which
 * does the reading.
 */
#include "game/events/fashionweek/TableFashionWeekIAP.h"

#include "game/core/GameConfigManager.h"
#include "game/data/DataManager.h"
#include "game/store/TableStore.h"

namespace game {
namespace {

// The player's real-money spend (the purchase store's total), 0 before the stores exist.
float TotalSpend() {
    DataModel* model = DataManager::GetDataModel();
    return model ? model->iap.TotalBuyIAP() : 0.0f;
}

}  // namespace

TableFashionWeekIAP TableFashionWeekIAP::LoadLocalCfg() {
    GameConfigManager* manager = GameConfigManager::Instance();
    // Without a manager there is no tier table to ask, so tier 1 is used.
    return LoadLocalCfg(manager ? TableStore::SpendTier(TotalSpend(), manager->tableStoreType) : 1);
}

TableFashionWeekIAP TableFashionWeekIAP::LoadLocalCfg(int tier) {
    // Tier 2, for example, reads "IAPFashionWeek_Type2".
    const std::string name = TABLE_NAME + std::to_string(tier);
    TableFashionWeekIAP table;
    for (auto& [key, row] : TableReader::Rows<ItemDataFashionWeek>(name)) {
        // The reward lists are not table columns: they are built here from the id and amount
        // lists.
        row.RewardsPack1 = TableReader::BuildRewards(name, row.ListRewardIDPack1, row.ListRewardPack1);
        row.RewardsPack2 = TableReader::BuildRewards(name, row.ListRewardIDPack2, row.ListRewardPack2);
        row.RewardsPack3 = TableReader::BuildRewards(name, row.ListRewardIDPack3, row.ListRewardPack3);
        table.datas.push_back(std::move(row));
    }
    return table;
}

}  // namespace game
