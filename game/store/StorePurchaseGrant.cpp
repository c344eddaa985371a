/*
 * Turns a paid product into saved rewards, a reward popup and updated purchase totals. Grant does
 * the work: it decides on doubling while the purchase count is still untouched, saves the rewards,
 * and only then raises the count that rules out doubling for later purchases. GrantByProductId
 * serves callers that hold just a product id, trying registered owners, then offers, then the
 * catalogue rows that FindRow searches.
 */
#include "game/store/StorePurchaseGrant.h"

#include "game/core/EventDispatcher.h"
#include "game/core/GameConfigManager.h"
#include "game/core/GameSetting.h"
#include "game/core/GameUtils.h"
#include "game/core/ShowObject.h"
#include "game/data/DataManager.h"
#include "game/data/DataManagerEvent.h"
#include "game/map/MapButtonController.h"
#include "game/offers/OfferProducts.h"
#include "game/popups/UIController.h"
#include "game/store/IAPRewardController.h"
#include "game/store/StoreBigItemController.h"
#include "game/store/StoreController.h"
#include "game/store/TableSeasonPassIAP.h"
#include "game/store/TableStore.h"

namespace game {

// A missing model or config gives false, so in doubt nothing is doubled.
bool StorePurchaseGrant::NoPurchaseYet() {
    DataModel* model = DataManager::GetDataModel();
    GameConfigManager* config = GameConfigManager::Instance();
    return model && config && model->currency.TotalBuyIAP() == 0 &&
           config->tableGameConfig.ControlFirstPurchase == 1;
}

// Rows with a nonzero Sale are never doubled, even on the first purchase.
bool StorePurchaseGrant::Doubling(const StoreItemData& row) { return NoPurchaseYet() && row.Sale == 0; }

bool StorePurchaseGrant::CoinPackDoubling() {
    GameConfigManager* config = GameConfigManager::Instance();
    // The config needs no null check of its own: NoPurchaseYet returns true only when it exists,
    // and && stops otherwise.
    return NoPurchaseYet() && config->tableGameConfigABTest.Control_ABTest_CoinX2 == 1;
}

// Builds new items and leaves the catalogue row untouched; a quantity of 50 becomes 100 when
// doubled.
std::vector<GameRewardItem> StorePurchaseGrant::Rewards(const StoreItemData& row, bool doubled) {
    std::vector<GameRewardItem> rewards;
    for (const GameRewardItem& reward : row.Rewards)
        rewards.push_back(
            GameRewardItem::CreateNew(reward.type, doubled ? reward.quantity * 2 : reward.quantity, 0));
    return rewards;
}

bool StorePurchaseGrant::Grant(const StoreItemData& row, bool coinPack,
                               const std::function<void()>& setPurchased) {
    // Must be settled before the purchase count is raised further down, or the first purchase
    // would no longer look like the first.
    const bool doubled = coinPack ? CoinPackDoubling() : Doubling(row);
    const std::vector<GameRewardItem> rewards = Rewards(row, doubled);
    // Saved ahead of any popup, so the goods are kept even when no UI exists to show them.
    GameUtils::SaveListGameRewardItem(rewards, coinPack ? "Small_Store" : "GemShop", TYPE_ECONOMY::BOUGHT,
                                      coinPack ? "Buy_CoinIAP" : "Buy_GemShop", false);
    if (setPurchased) setPurchased();
    if (UIController* ui = UIController::Instance()) {
        // The rewards are captured by value, as the popup may be filled after this function has
        // returned.
        ui->InitUIIAPReward(
            [rewards](PopWindowsBase* popup) {
                if (auto* reward = dynamic_cast<IAPRewardController*>(popup))
                    reward->SetReward(rewards, false);
            },
            [] {
                // Looks the controller up again when it runs instead of holding the earlier
                // pointer.
                if (UIController* opener = UIController::Instance())
                    opener->RewardFirstPurchare("IAPStore", nullptr);
            });
    } else {
        // No popup to fly the rewards, so the counters hear of them now.
        for (const GameRewardItem& reward : rewards)
            DataManagerEvent::RaiseCurrencyEvents(static_cast<REWARD_TYPE>(reward.type));
    }
    DataModel* model = DataManager::GetDataModel();
    if (model) model->currency.TotalPurchases(model->currency.TotalPurchases() + row.Price);
    // Despite the shared name, this total is an amount of money and the model's TotalBuyIAP is a
    // count: a row priced 4.99 adds 4.99 here and 1 there.
    GameSetting::TotalBuyIAP(GameSetting::TotalBuyIAP() + row.Price);
    if (model) model->currency.TotalBuyIAP(model->currency.TotalBuyIAP() + 1);
    // The row is not read after this point, so replacing config data here cannot affect the rest
    // of the grant.
    if (GameConfigManager* config = GameConfigManager::Instance())
        config->tableConfigBoxReward = TableConfigBoxReward::LoadLocalCfg();
    if (doubled) {
        EventDispatcher::Instance().Dispatch(EventName::ReloadFisrtPurchase, std::any{});
        // The first-purchase bonus is spent: nothing may offer it any more.
        if (StoreController* store = StoreController::Instance()) {
            Show(store->objFP, false);
            Show(store->objNoads, false);
        }
        if (MapButtonController* buttons = MapButtonController::Instance())
            Show(buttons->btnFirstPurchase, false);
    }
    return doubled;
}

// The first match wins, with the store lists searched before the season pass. The result points
// into the config tables and is good only until they are reloaded. An empty id is refused because
// it would match a row that has no product id.
const StoreItemData* StorePurchaseGrant::FindRow(const std::string& productId, bool* coinPack) {
    GameConfigManager* config = GameConfigManager::Instance();
    if (!config || productId.empty()) return nullptr;
    for (const auto* list : config->tableStore.Lists())
        for (const StoreItemData& row : *list)
            if (row.Bundle == productId) {
                // Compares list addresses, not contents, to tell whether the row came from the
                // coin packs. The flag stays unwritten when nothing is found.
                if (coinPack) *coinPack = list == &config->tableStore.PackCoin;
                return &row;
            }
    for (const StoreItemData& row : config->tableSeasonpassIAP.SeasonPass)
        if (row.Bundle == productId) {
            if (coinPack) *coinPack = false;
            return &row;
        }
    return nullptr;
}

namespace {
// Created on first use, so owners can register during static initialisation whatever order the
// source files are initialised in.
std::vector<StorePurchaseGrant::ProductOwner>& Owners() {
    static std::vector<StorePurchaseGrant::ProductOwner> owners;
    return owners;
}
}  // namespace

void StorePurchaseGrant::AddProductOwner(ProductOwner owner) {
    // Null owners are dropped here because GrantByProductId calls each entry without checking it.
    if (owner) Owners().push_back(owner);
}

bool StorePurchaseGrant::GrantByProductId(const std::string& productId) {
    // Owners are asked in the order they registered, and the first to accept ends the search so
    // that a product is not granted twice.
    for (ProductOwner owner : Owners())
        if (owner(productId)) return true;
    // An offer's product is granted by its offer, which also marks it bought.
    if (OfferProducts::GrantByProductId(productId)) return true;
    bool coinPack = false;
    const StoreItemData* found = FindRow(productId, &coinPack);
    if (!found) return false;
    const StoreItemData row = *found;  // the grant may reload the catalogue
    // There is no cell to mark on this path, so the purchase is recorded under the row's name
    // instead.
    Grant(row, coinPack, [name = row.Name] { StoreBigItemController::SaveOfferPurchase(name); });
    return true;
}

}  // namespace game
