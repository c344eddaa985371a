/*
 * Takes a press on a store cell through to its payment. InitData sets the row and its kind, and
 * the kind alone decides in OnClickBtnBuy between the gem path and the real-money path. The gem
 * path settles within the call, while the money path ends in a later callback that works on copies
 * because the cell may have been destroyed. While a cell is enabled, its price label follows the
 * price refresh event.
 */
#include "game/store/StoreItemBase.h"

#include "engine/fields/TypeRegistry.h"
#include "game/audio/AudioManager.h"
#include "game/audio/Sound.h"
#include "game/core/EventManager.h"
#include "game/core/GameSetting.h"
#include "game/core/GameUtils.h"
#include "game/core/I18nExtension.h"
#include "game/data/DataManager.h"
#include "game/popups/UIConstants.h"
#include "game/popups/UIController.h"
#include "game/popups/WarningController.h"
#include "game/services/ByteBrewTracking.h"
#include "game/services/MyFirebaseTracking.h"
#include "game/store/IAPController.h"
#include "game/store/StoreController.h"
#include "game/store/StorePurchaseGrant.h"

namespace game {

using Kind = StoreItemBase::STORE_ITEM_TYPE;

// The name becomes part of the gem spending record, for example "Buy_BOOST". A value outside the
// enum gives an empty string.
const char* StoreItemBase::KindName(STORE_ITEM_TYPE type) {
    switch (type) {
        case Kind::COIN:
            return "COIN";
        case Kind::GEM:
            return "GEM";
        case Kind::BOOST:
            return "BOOST";
        case Kind::PACK:
            return "PACK";
        case Kind::SSP_POINT:
            return "SSP_POINT";
        case Kind::USD:
            return "USD";
        case Kind::PACKCOIN:
            return "PACKCOIN";
    }
    return "";
}

engine::Sprite StoreItemBase::PackSprite(const StoreItemData& row) {
    return engine::Sprite::Named("StoreIcon/" + row.Name);
}

// Connected here and cleared in OnDestroy, so the handler stays in place while the cell is
// disabled, unlike the price subscription.
void StoreItemBase::Start() {
    if (engine::Button* buy = btnBuy.Get()) buy->onClick.Connect([this] { OnClickBtnBuy(); });
}

void StoreItemBase::OnEnable() {
    EventManager::onRefreshPriceIAP.Subscribe(Delegate<>(this, &StoreItemBase::RefreshPriceButton));
}

// Names the same object and method as OnEnable, so that the matching subscription is the one
// removed and the event cannot call into a cell that is gone.
void StoreItemBase::OnDisable() {
    EventManager::onRefreshPriceIAP.Unsubscribe(Delegate<>(this, &StoreItemBase::RefreshPriceButton));
}

void StoreItemBase::OnDestroy() {
    if (engine::Button* buy = btnBuy.Get()) buy->onClick.Clear();
}

void StoreItemBase::InitData(const StoreItemData& row, STORE_ITEM_TYPE type) {
    data = row;
    itemType = type;
    // Comes last because the price text is looked up by the row's product id.
    SetUI();
}

void StoreItemBase::SetUI() {
    // Until the prices have loaded the button shows the translated "IAP/Buy" text; the refresh
    // event later replaces it with the real price.
    if (GameSetting::isLoadIAPDone)
        RefreshPriceButton();
    else if (engine::Text* price = txtPrice.Get())
        I18nExtension::SetTextI18n(price, "IAP/Buy");
}

void StoreItemBase::RefreshPriceButton() { SetLabel(txtPrice, GameSetting::getIAPPriceText(data.Bundle)); }

void StoreItemBase::OnClickBtnBuy() {
    ClickSound();
    UIController* ui = UIController::Instance();
    // Determined anew on each press, since it depends on which popup is active. BuyForMoney
    // reports it as the screen, except for coin packs, which report "Small_Store".
    locationDetail = ui && ui->IsActivePopup(UIConstants::UIStoreSmall) ? "SmallShopGem" : "ShopFull";
    // There is no default case, so an unknown kind does nothing beyond the click sound.
    switch (itemType) {
        case Kind::COIN:
        case Kind::BOOST:
        case Kind::USD:
            BuyForGems();
            break;
        case Kind::PACKCOIN:
            BuyForMoney(true);
            break;
        case Kind::GEM:
        case Kind::PACK:
        case Kind::SSP_POINT:
            BuyForMoney(false);
            break;
    }
}

void StoreItemBase::BuyForGems() {
    // Only the first reward of a row is granted on this path; a row without rewards is refused
    // before any gems are taken.
    if (data.Rewards.empty()) return;
    int missing = 0;
    // The check also fills in the shortfall, which the convert popup needs below.
    if (GameUtils::CheckEnoughGem(data.PriceGem, missing)) {
        const bool dollars = itemType == Kind::USD;
        const std::string source =
            dollars ? "USD" : (itemType == Kind::BOOST ? "Buy_Boost_Store" : "Buy_Coin_Store");
        GameUtils::SaveGameRewardItem(data.Rewards[0], source,
                                      dollars ? TYPE_ECONOMY::BOUGHT : TYPE_ECONOMY::BOUGHTGEM, source, true);
        if (DataModel* model = DataManager::GetDataModel())
            model->currency.MinusGem(data.PriceGem, dollars ? "BuyUSD" : "BuyCoinBoost",
                                     std::string("Buy_") + KindName(itemType), true);
        PlayAnimBuy();
        return;
    }
    // A dollar row offers a conversion for the missing gems, while coin and booster rows lead to
    // tab 1 of the store.
    if (itemType == Kind::USD) {
        if (UIController* ui = UIController::Instance())
            ui->InitUIConvert(static_cast<int>(INSUFFICIENT_TYPE::GEM), missing, nullptr, true);
        return;
    }
    if (StoreController* store = StoreController::Instance()) {
        store->isPlayAnim = false;
        // Moving off tab 1 first keeps the full store from treating the next call as a tap on the
        // tab it already shows.
        if (store->isShowFull && store->idCurrentTab == 1) store->idCurrentTab = 0;
        store->OnClickBtnTab(1);
    }
}

void StoreItemBase::BuyForMoney(bool coinPack) {
    if (!GameUtils::CheckHasInternet()) {
        if (UIController* ui = UIController::Instance())
            ui->ShowWarning(WarningController::WARNING_TYPE::NO_INTERNET_PURCHASE);
        return;
    }
    IAPController* iap = IAPController::Instance();
    if (!iap) return;
    const std::string screen = coinPack ? "Small_Store" : locationDetail;
    // The purchase may complete after this cell is destroyed, so the callback captures copies of
    // the row, kind and screen, plus a handle in place of a raw pointer.
    const StoreItemData row = data;
    const Kind kind = itemType;
    engine::Handle<StoreItemBase> self(this);
    ByteBrewTracking::TrackIAPClickBuy(screen, static_cast<int>(TYPE_POPUP::CLICK_OPEN), row.Bundle);
    iap->BuyProductID(row.Bundle, screen, TYPE_POPUP::CLICK_OPEN, [self, row, kind, coinPack, screen] {
        // The cell may be gone by now (its store closed); the goods are granted all the same.
        const bool doubled = StorePurchaseGrant::Grant(row, coinPack, [self] {
            // The handle yields null once the cell is gone, and then only the purchased mark is
            // skipped.
            if (StoreItemBase* cell = self.Get()) cell->SetPurchased();
        });
        StoreController* store = StoreController::Instance();
        // Gem, pack and season-point rows hide objNoads on each purchase, a coin pack only when it
        // was doubled. objFP is hidden only after a doubled purchase.
        if (store && (doubled || kind == Kind::GEM || kind == Kind::PACK || kind == Kind::SSP_POINT)) {
            game::Show(store->objNoads, false);
            if (doubled) game::Show(store->objFP, false);
        }
        // Reports whether the grant was doubled, so a first purchase of a row with a nonzero Sale
        // is still sent as "0".
        const ByteBrewTracking::Params params{{"FirstPurchase", doubled ? "1" : "0"}};
        ByteBrewTracking::TrackIAPClickBuySuccess(screen, static_cast<int>(TYPE_POPUP::CLICK_OPEN),
                                                  row.Bundle, &params);
        MyFirebaseTracking::TrackIAPClickBuySuccess(screen, static_cast<int>(TYPE_POPUP::CLICK_OPEN),
                                                    row.Bundle);
    });
}

void RegisterStoreItemBase() {
    // The function-local static does the work on the first call and makes later calls free, so
    // callers need not agree on who registers first.
    static const bool once = [] {
        engine::TypeRegistry::RegisterAbstract<StoreItemBase>("StoreItemBase")
            .Field("imgBg", &StoreItemBase::imgBg)
            .Field("imgPackIcon", &StoreItemBase::imgPackIcon)
            .Field("imgLightMask", &StoreItemBase::imgLightMask)
            .Field("imgReward", &StoreItemBase::imgReward)
            .Field("txtPrice", &StoreItemBase::txtPrice)
            .Field("txtRewardQuantity", &StoreItemBase::txtRewardQuantity)
            .Field("txtPriceGemOld", &StoreItemBase::txtPriceGemOld)
            .Field("btnBuy", &StoreItemBase::btnBuy)
            .Field("objReward", &StoreItemBase::objReward)
            .Field("objGemOld", &StoreItemBase::objGemOld);
        return true;
    }();
    (void)once;
}

}  // namespace game
