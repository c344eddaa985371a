// The grants of the fashion week's two offers: an event pack (its rewards, the reward popup, the pack
// ladder and, for the paid packs, the purchase counters) and an emerald pack (emeralds only); and the
// store's question which of them sold a purchase delivered with no buy waiting.
#include <memory>

#include "engine/core/Log.h"
#include "game/core/GameConfigManager.h"
#include "game/core/GameSetting.h"
#include "game/core/GameUtils.h"
#include "game/data/DataManager.h"
#include "game/data/DataManagerEvent.h"
#include "game/events/DataFashionWeek.h"
#include "game/events/fashionweek/TableFashionWeekIAP.h"
#include "game/events/fashionweek/TableFashionWeekIAPEmerald.h"
#include "game/popups/UIController.h"
#include "game/store/IAPRewardController.h"
#include "game/store/StorePurchaseGrant.h"

namespace game {
namespace {

constexpr int kPaidTopPack = 2;
constexpr int kFreePack = 3;

void CountPurchase(float price) {
    if (DataModel* model = DataManager::GetDataModel()) {
        model->currency.TotalBuyIAP(model->currency.TotalBuyIAP() + 1);
        model->currency.TotalPurchases(model->currency.TotalPurchases() + price);
    }
    GameSetting::TotalBuyIAP(GameSetting::TotalBuyIAP() + price);
}

}  // namespace

void DataFashionWeek::SetPurchasedIAP(int id, const std::string& name, const std::string&,
                                      const std::vector<GameRewardItem>& rewards, float price,
                                      const std::string&, std::function<void()> onHide) {
    DataModel* model = DataManager::GetDataModel();
    if (!model) return;
    GameUtils::SaveListGameRewardItem(rewards, name, TYPE_ECONOMY::BOUGHT, "Buy_" + name, false);
    DataFashionWeek& store = model->fashionWeek;
    if (store.SetFashionweekIAP() < id) store.SetFashionweekIAP(id);
    // The free pack is no purchase: counting it would end the first-purchase offers of a player who
    // never paid.
    if (id != kFreePack) CountPurchase(price);
    auto hide = std::make_shared<std::function<void()>>(std::move(onHide));
    auto close = [id, hide] {
        std::function<void()> next = std::move(*hide);
        *hide = nullptr;
        DataModel* m = DataManager::GetDataModel();
        if (id == kPaidTopPack && m && m->fashionWeek.SetFashionweekIAP() == kPaidTopPack) {
            // Straight back to the offer so the free pack can be taken; the caller's step is dropped.
            if (UIController* ui = UIController::Instance()) ui->InitUIFashionWeekIAP();
            return;
        }
        if (next) next();
    };
    UIController* ui = UIController::Instance();
    if (!ui) {
        for (const GameRewardItem& reward : rewards)
            DataManagerEvent::RaiseCurrencyEvents(static_cast<REWARD_TYPE>(reward.type));
        close();
        return;
    }
    ui->InitUIIAPReward(
        [rewards](PopWindowsBase* popup) {
            if (auto* reward = dynamic_cast<IAPRewardController*>(popup)) reward->SetReward(rewards, false);
        },
        close);
}

void DataFashionWeek::SetPurchasedIAPEmerald(int, const std::string&, const std::string&, int emeralds,
                                             float price, const std::string&, std::function<void()>) {
    DataModel* model = DataManager::GetDataModel();
    if (!model) return;
    model->fashionWeek.SetcollectEmerald(emeralds);
    CountPurchase(price);
}

namespace {

// A pack of the running week's row, or an emerald pack of any tier (each tier sells its own products),
// granted as its offer grants it, with nobody waiting for the reward popup.
bool GrantByProductId(const std::string& productId) {
    GameConfigManager* config = GameConfigManager::Instance();
    if (!config || productId.empty()) return false;
    const auto& packs = config->tableFashionWeekIAP.datas;
    const std::size_t at = static_cast<std::size_t>(std::max(0, DataFashionWeek::IDFashionWeek()));
    if (at < packs.size()) {
        const ItemDataFashionWeek row = packs[at];
        for (int pack : {1, 2}) {
            if ((pack == 1 ? row.BundlePack1 : row.BundlePack2) != productId) continue;
            engine::Log::Info("FashionWeek", "a purchase of " + productId + " with no buy waiting is pack " +
                                                 std::to_string(pack));
            DataFashionWeek::SetPurchasedIAP(pack, "IAPFashionWeek", "Restored",
                                             pack == 1 ? row.RewardsPack1 : row.RewardsPack2,
                                             pack == 1 ? row.Price1 : row.Price2, productId, nullptr);
            return true;
        }
    }
    for (const ItemDataFashionWeekEmerald& row : config->tableFashionWeekIAPEmerald.datas)
        for (int pack : {1, 2}) {
            if ((pack == 1 ? row.BundlePack1 : row.BundlePack2) != productId) continue;
            engine::Log::Info("FashionWeek",
                              "a purchase of " + productId + " with no buy waiting is emeralds");
            DataFashionWeek::SetPurchasedIAPEmerald(pack, "FashionWeekIAPEmerald", "Restored",
                                                    pack == 1 ? row.RewardPack1 : row.RewardPack2,
                                                    pack == 1 ? row.Price1 : row.Price2, productId, nullptr);
            return true;
        }
    return false;
}

const bool kRegistered = [] {
    StorePurchaseGrant::AddProductOwner(&GrantByProductId);
    return true;
}();

}  // namespace

}  // namespace game
