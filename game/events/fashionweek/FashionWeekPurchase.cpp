// The grants of the fashion week's two offers: an event pack (its rewards, the reward popup, the pack
// ladder and, for the paid packs, the purchase counters) and an emerald pack (emeralds only).
#include <memory>

#include "game/core/GameSetting.h"
#include "game/core/GameUtils.h"
#include "game/data/DataManager.h"
#include "game/data/DataManagerEvent.h"
#include "game/events/DataFashionWeek.h"
#include "game/popups/UIController.h"
#include "game/store/IAPRewardController.h"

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

}  // namespace game
