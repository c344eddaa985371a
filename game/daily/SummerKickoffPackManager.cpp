/*
 * Keeps the two packs' purchase records and the outfit claim, and grants the goods for both.
 * Records are integers in the model's iap store, under keys that start with the season's ID, and a
 * value of 1 means done. SetPurchased writes the pack records that IsPurchased reads; ClaimFree
 * requires both of them before it grants the outfit and writes its own.
 */
#include "game/daily/SummerKickoffPackManager.h"

#include "game/core/GameConfigManager.h"
#include "game/core/GameUtils.h"
#include "game/daily/SeasonPassManager.h"
#include "game/daily/SeasonPassPurchase.h"
#include "game/data/DataManager.h"
#include "game/map/MapButtonController.h"
#include "game/profile/TableFashionConfigReward.h"
#include "game/store/TableStore.h"

namespace game {
namespace {

StoreItemData Row(std::size_t index) {
    const GameConfigManager* config = GameConfigManager::Instance();
    // A list shorter than two rows gives an empty row here instead of a read past its end.
    if (!config || config->tableStore.HelloSummer.size() <= index) return {};
    return config->tableStore.HelloSummer[index];
}

}  // namespace

StoreItemData SummerKickoffPackManager::dataPack1() { return Row(0); }

StoreItemData SummerKickoffPackManager::dataPack2() { return Row(1); }

// Season 12 and pack 1 give "12SKP_purchased1". A new season's ID leads to keys not yet written,
// so the packs and the outfit open again without any reset.
std::string SummerKickoffPackManager::Key(const std::string& suffix) {
    return std::to_string(SeasonPassManager::ID()) + suffix;
}

// The number goes into the key as it is, unlike in SetPurchased, so pass only 1 or 2: asking for 3
// reads a key that SetPurchased does not write. Without a data model nothing counts as bought.
bool SummerKickoffPackManager::IsPurchased(int idPack) {
    DataModel* model = DataManager::GetDataModel();
    return model && model->iap.GetInt(Key(kPurchasedKey + std::to_string(idPack)), 0) == 1;
}

bool SummerKickoffPackManager::FreeClaimed() {
    DataModel* model = DataManager::GetDataModel();
    return model && model->iap.GetInt(Key(kFreeKey), 0) == 1;
}

bool SummerKickoffPackManager::CanShowButton() {
    if (!SeasonPassManager::CanShowButton()) return false;
    return !(IsPurchased(1) && IsPurchased(2));
}

int SummerKickoffPackManager::GetTimeCountDown() { return SeasonPassManager::GetTimeCountDown(); }

void SummerKickoffPackManager::SetPurchased(int idPack, std::function<void()> onHideCallBack) {
    const int pack = idPack == 1 ? 1 : 2;
    const StoreItemData row = pack == 1 ? dataPack1() : dataPack2();
    GameUtils::SaveListGameRewardItem(row.Rewards, kSource, TYPE_ECONOMY::BOUGHT, kDetail, false);
    SeasonPassPurchase::ShowRewards(row.Rewards, std::move(onHideCallBack));
    SeasonPassPurchase::CountPurchase(row.Price);
    // The record must be written before the map button is checked below, because that check
    // depends on which packs count as bought.
    if (DataModel* model = DataManager::GetDataModel())
        model->iap.SetInt(Key(kPurchasedKey + std::to_string(pack)), 1);
    // With both packs bought the map's button goes.
    if (MapButtonController* hud = MapButtonController::Instance()) hud->CheckShowBtnSummerKickoffPack();
}

std::vector<GameRewardItem> SummerKickoffPackManager::SeasonSkin() {
    std::vector<GameRewardItem> parts;
    const GameConfigManager* config = GameConfigManager::Instance();
    const SeasonPassData* season = SeasonPassManager::data();
    if (!config || !season) return parts;
    const FashionConfigRewardData* outfit = config->tableFashionConfigReward.Find(season->RewardSkin);
    if (!outfit) return parts;
    // Slot k of the outfit is wardrobe part k + 1: hair, body, shoes, accessory.
    for (std::size_t k = 0; k < outfit->List_id.size() && k < 4; ++k)
        parts.push_back(GameRewardItem::CreateNew(static_cast<int>(REWARD_TYPE::HEAD) + static_cast<int>(k),
                                                  outfit->List_id[k], 0));
    return parts;
}

std::vector<GameRewardItem> SummerKickoffPackManager::ClaimFree() {
    DataModel* model = DataManager::GetDataModel();
    // The conditions are tested again here whatever the button showed, so a second tap finds the
    // claim recorded and gets nothing.
    if (!model || !IsPurchased(1) || !IsPurchased(2) || FreeClaimed()) return {};
    std::vector<GameRewardItem> parts = SeasonSkin();
    // A season without an outfit returns before the record is written, so the claim stays open.
    if (parts.empty()) return parts;
    GameUtils::SaveListGameRewardItem(parts, kSource, TYPE_ECONOMY::EARN, "Free_SummerKickoffPack", false);
    model->iap.SetInt(Key(kFreeKey), 1);
    return parts;
}

}  // namespace game
