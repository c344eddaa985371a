/*
 * Carries the season's products from purchase to delivery: starting the buy, counting it,
 * reporting it and showing its rewards. The steps are separate static calls, so each product's own
 * success path decides which to use. A purchase arriving without a waiting buy is matched by
 * product id against the configuration tables and passed to the matching feature's handler. That
 * entry point is registered with the store during static initialization.
 */
#include "game/daily/SeasonPassPurchase.h"

#include <memory>

#include "engine/core/Log.h"
#include "game/core/GameConfigManager.h"
#include "game/core/GameSetting.h"
#include "game/daily/SSPGoldPassController.h"
#include "game/daily/SpeedUpPackManager.h"
#include "game/daily/SummerKickoffPackManager.h"
#include "game/data/DataManager.h"
#include "game/data/DataManagerEvent.h"
#include "game/offers/OfferPurchase.h"
#include "game/popups/UIController.h"
#include "game/services/ByteBrewTracking.h"
#include "game/services/MyFirebaseTracking.h"
#include "game/store/IAPRewardController.h"
#include "game/store/StorePurchaseGrant.h"
#include "game/store/TableSeasonPassIAP.h"
#include "game/store/TableStore.h"

namespace game {

void SeasonPassPurchase::Buy(const char* popupName, const StoreItemData& row, TYPE_POPUP typeShow,
                             std::function<void()> onSuccess) {
    // All four offer names are the popup's own name.
    const OfferNames names{popupName, popupName, popupName, popupName};
    OfferPurchase::Buy(names, row, typeShow, std::move(onSuccess));
}

// Call once per purchase, since nothing here detects a repeat. A price of 4.99 adds 1 to the count
// and 4.99 to both spend totals; the GameSetting total grows even without a data model.
void SeasonPassPurchase::CountPurchase(float price) {
    if (DataModel* model = DataManager::GetDataModel()) {
        model->currency.TotalBuyIAP(model->currency.TotalBuyIAP() + 1);
        model->currency.TotalPurchases(model->currency.TotalPurchases() + price);
    }
    GameSetting::TotalBuyIAP(GameSetting::TotalBuyIAP() + price);
}

void SeasonPassPurchase::ReportSuccess(const char* popupName, TYPE_POPUP typeShow,
                                       const std::string& bundle) {
    ByteBrewTracking::TrackIAPClickBuySuccess(popupName, static_cast<int>(typeShow), bundle, nullptr);
    MyFirebaseTracking::TrackIAPClickBuySuccess(popupName, static_cast<int>(typeShow), bundle);
}

void SeasonPassPurchase::ShowRewards(const std::vector<GameRewardItem>& rewards,
                                     std::function<void()> onHide) {
    UIController* ui = UIController::Instance();
    if (!ui) {
        // No popup to fly the rewards: the counters hear of them now.
        for (const GameRewardItem& reward : rewards)
            DataManagerEvent::RaiseCurrencyEvents(static_cast<REWARD_TYPE>(reward.type));
        if (onHide) onHide();
        return;
    }
    // Shared ownership lets every copy of the hide closure see the same callback, so once one copy
    // has used it the others find it empty.
    auto hide = std::make_shared<std::function<void()>>(std::move(onHide));
    ui->InitUIIAPReward(
        [rewards](PopWindowsBase* popup) {
            if (auto* reward = dynamic_cast<IAPRewardController*>(popup)) reward->SetReward(rewards, false);
        },
        [hide] {
            // The callback is taken out and cleared before it runs, so a second hide, even one
            // raised from inside it, does nothing.
            std::function<void()> next = std::move(*hide);
            *hide = nullptr;
            if (next) next();
        });
}

bool SeasonPassPurchase::GrantByProductId(const std::string& productId) {
    const GameConfigManager* config = GameConfigManager::Instance();
    // An empty id is refused up front because it would equal the Bundle of a row that has none.
    if (!config || productId.empty()) return false;
    const auto& packs = config->tableSeasonpassIAP.SeasonPass;
    // Only the first two rows are gold passes that can be granted here, and the row index is
    // passed on as the pack number, 0 or 1. There is no buying popup, hence AUTO_SHOW and no
    // callback.
    for (std::size_t i = 0; i < packs.size() && i < 2; ++i)
        if (packs[i].Bundle == productId) {
            engine::Log::Info("SeasonPass", "a gold pass bought earlier arrives: " + productId);
            SSPGoldPassController::OnPurchased(static_cast<int>(i), TYPE_POPUP::AUTO_SHOW, nullptr);
            return true;
        }
    if (!config->tableStore.BonusPass.empty() && config->tableStore.BonusPass.front().Bundle == productId) {
        SpeedUpPackManager::SetPurchased("Restored", nullptr);
        return true;
    }
    const auto& summer = config->tableStore.HelloSummer;
    for (std::size_t i = 0; i < summer.size() && i < 2; ++i)
        if (summer[i].Bundle == productId) {
            // Summer packs are numbered from 1: row 0 is granted as pack 1 and row 1 as pack 2.
            SummerKickoffPackManager::SetPurchased(static_cast<int>(i) + 1, nullptr);
            return true;
        }
    return false;
}

namespace {
// The store asks the season's products first when a purchase arrives with no buy waiting.
const bool kRegistered = [] {
    // The constant exists only so that this call runs during static initialization.
    StorePurchaseGrant::AddProductOwner(&SeasonPassPurchase::GrantByProductId);
    return true;
}();
}  // namespace

}  // namespace game
