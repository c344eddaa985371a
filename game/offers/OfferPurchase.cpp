/*
 * Carries a purchase from the tap on a buy button to the granted reward. Buying checks the
 * connection, reports the click and passes the product and a success callback to the IAP
 * controller. Granting saves the rewards first and shows them afterwards, so the reward popup is
 * display only. The caller's hide callback travels through that popup's close, and through the
 * first-purchase step when one is named, or runs directly when there is no UI controller.
 */
#include "game/offers/OfferPurchase.h"

#include <memory>

#include "game/audio/Sound.h"
#include "game/core/GameSetting.h"
#include "game/core/GameUtils.h"
#include "game/data/DataManager.h"
#include "game/data/DataManagerEvent.h"
#include "game/map/MapButtonController.h"
#include "game/popups/UIController.h"
#include "game/services/ByteBrewTracking.h"
#include "game/services/MyFirebaseTracking.h"
#include "game/store/IAPRewardController.h"

namespace game {

void OfferPurchase::Buy(const OfferNames& names, const StoreItemData& row, TYPE_POPUP typeShow,
                        std::function<void()> onSuccess) {
    Sound(&AudioManager::PlaySoundClickBtn);
    if (!GameUtils::CheckHasInternet()) {
        if (UIController* ui = UIController::Instance())
            ui->ShowWarning(WarningController::WARNING_TYPE::NO_INTERNET_PURCHASE);
        return;
    }
    // Reported after the connection check, so taps made offline are not counted as purchase
    // clicks.
    ByteBrewTracking::TrackIAPClickBuy(names.tracking, static_cast<int>(typeShow), row.Bundle);
    if (IAPController* iap = IAPController::Instance())
        iap->BuyProductID(row.Bundle, names.tracking, typeShow, std::move(onSuccess));
}

// Only type and quantity are read from each source item; nothing else it holds is carried over.
std::vector<GameRewardItem> OfferPurchase::Copy(const std::vector<GameRewardItem>& rewards) {
    std::vector<GameRewardItem> copy;
    for (const GameRewardItem& reward : rewards)
        copy.push_back(GameRewardItem::CreateNew(reward.type, reward.quantity, 0));
    return copy;
}

void OfferPurchase::Grant(const std::vector<GameRewardItem>& rewards,
                          const std::vector<GameRewardItem>& shown, float price, const std::string& source,
                          const std::string& detail, const std::string& firstPurchase,
                          std::function<void()> onHideCallBack) {
    GameUtils::SaveListGameRewardItem(rewards, source, TYPE_ECONOMY::BOUGHT, detail, false);
    // Shared so that the reward popup's hide callback can hand it on exactly once.
    auto hide = std::make_shared<std::function<void()>>(std::move(onHideCallBack));
    if (UIController* ui = UIController::Instance()) {
        ui->InitUIIAPReward(
            [shown](PopWindowsBase* popup) {
                // `shown` is captured by value so the callback stays valid if it runs after Grant
                // has returned. The cast also skips a popup of another type.
                if (auto* reward = dynamic_cast<IAPRewardController*>(popup)) reward->SetReward(shown, false);
            },
            [firstPurchase, hide] {
                // Taken out and nulled before it runs, so a repeated close finds an empty
                // function. The explicit null is needed because a moved-from std::function is left
                // in an unspecified state.
                std::function<void()> next = std::move(*hide);
                *hide = nullptr;
                // No name: the offer has no first-purchase step.
                if (UIController* opener = UIController::Instance(); opener && !firstPurchase.empty())
                    opener->RewardFirstPurchare(firstPurchase, std::move(next));
                else if (next)
                    next();
            });
    } else {
        // No popup will close here, so the currency events are raised for each granted reward and
        // the callback runs at once.
        for (const GameRewardItem& reward : rewards)
            DataManagerEvent::RaiseCurrencyEvents(static_cast<REWARD_TYPE>(reward.type));
        if (*hide) (*hide)();
    }
    if (DataModel* model = DataManager::GetDataModel()) {
        // One grant counts as one purchase whatever its price: a count of 2 and a total of 10
        // become 3 and 15 after a grant at price 5.
        model->currency.TotalBuyIAP(model->currency.TotalBuyIAP() + 1);
        model->currency.TotalPurchases(model->currency.TotalPurchases() + price);
    }
    // Outside the model test, so this total rises even when there is no data model.
    GameSetting::TotalBuyIAP(GameSetting::TotalBuyIAP() + price);
}

void OfferPurchase::ReportSuccess(const OfferNames& names, TYPE_POPUP typeShow, const std::string& bundle,
                                  const std::map<std::string, std::string>* extra) {
    const ByteBrewTracking::Params params =
        extra ? ByteBrewTracking::Params(extra->begin(), extra->end()) : ByteBrewTracking::Params{};
    // The tracker gets the address of a local copy, or null when there are no extra values. The
    // Firebase report below does not carry the extras.
    ByteBrewTracking::TrackIAPClickBuySuccess(names.tracking, static_cast<int>(typeShow), bundle,
                                              extra ? &params : nullptr);
    MyFirebaseTracking::TrackIAPClickBuySuccess(names.tracking, static_cast<int>(typeShow), bundle);
}

bool OfferPurchase::MapButtonsShown() {
    MapButtonController* map = MapButtonController::Instance();
    return map && map->isActiveAndEnabled();
}

}  // namespace game
