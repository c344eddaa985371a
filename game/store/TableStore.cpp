#include "game/store/TableStore.h"

#include <set>
#include <string>

#include "game/core/GameConfigManager.h"
#include "game/data/DataManager.h"

namespace game {
namespace {

// The player's real-money spend (the purchase store's total), 0 before the stores exist.
float TotalSpend() {
    DataModel* model = DataManager::GetDataModel();
    return model ? model->iap.TotalBuyIAP() : 0.0f;
}

}  // namespace

int TableStore::SpendTier(float totalSpend, const StoreTypeTable& tiers) {
    if (tiers.datas.size() < 3) return 1;
    if (totalSpend > tiers.datas[2].Buy) return 3;
    if (tiers.datas[1].Buy <= totalSpend) return 2;
    return 1;
}

std::vector<std::vector<StoreItemData>*> TableStore::Lists() {
    return {&Pack,
            &Gem,
            &Coin,
            &StarterPack,
            &SpecialOffer,
            &GreatDeals,
            &NewBeginning,
            &NeverGiveUp,
            &DontGiveUp,
            &NoAds,
            &PickOne,
            &HolidayOffer_1,
            &HolidayOffer_2,
            &Revive,
            &SeasonPass,
            &BonusPass,
            &SeasonPassStore,
            &HelloSummer,
            &USD,
            &Heart,
            &FreeGem,
            &Survival,
            &PackCoin,
            &SaveMe};
}

TableStore TableStore::LoadLocalCfg() {
    GameConfigManager* manager = GameConfigManager::Instance();
    int tier = manager ? SpendTier(TotalSpend(), manager->tableStoreType) : 1;
    if (manager) manager->tableStore = TableStore();
    return LoadLocalCfg(tier);
}

TableStore TableStore::LoadLocalCfg(int tier) {
    const std::string name = TABLE_NAME + std::to_string(tier);
    auto table = TableReader::Record<TableStore>(name);
    // A purchase that arrives with no buy waiting is granted from the row of its product id, so one id
    // selling two rows would grant whichever comes first.
    std::set<std::string> productIds;
    for (auto* list : table.Lists())
        for (auto& row : *list) {
            row.Rewards = TableReader::BuildRewards(name, row.ListRewardID, row.ListReward);
            if (!row.Bundle.empty() && !productIds.insert(row.Bundle).second)
                throw TableLoadError(name, "product id \"" + row.Bundle + "\" sells more than one row");
        }
    return table;
}

}  // namespace game
