/*
 * Runs the no-ads popup and its two cards. Each card takes its row when enabled, draws it in Start
 * and passes it to the popup's BuyCard on a click, so both cards share the purchase path of
 * OfferPopup. The popup counts its openings in a preference that goes out with the purchase report
 * and is reset by the grant.
 */
#include "game/offers/NoAdsController.h"

#include "engine/fields/TypeRegistry.h"
#include "engine/io/Prefs.h"
#include "game/core/EventManager.h"
#include "game/core/I18nExtension.h"
#include "game/data/DataManager.h"
#include "game/data/DataUtils.h"
#include "game/offers/NoAdsManager.h"

namespace game {

void NoAdsController::Awake() {
    OfferPopup::Awake();
    // A refused duplicate leaves here, before the counter and the happiness task are touched, so
    // it is not counted as an opening.
    if (!instance_.ClaimOrDestroy(this)) return;
    numshowNoAds = DataUtils::GetInt(kShowsKey, 0) + 1;
    DataUtils::SetInt(kShowsKey, numshowNoAds);
    if (DataModel* model = DataManager::GetDataModel()) model->happiness.AddTaskScore(2, 4, 1);
}

const OfferNames& NoAdsController::Names() const { return NoAdsManager::kNames; }

std::function<void(std::function<void()>)> NoAdsController::Grant() const {
    // The row is captured by value because the purchase can finish after this popup is gone.
    return [row = data](std::function<void()> hide) { NoAdsManager::SetPurchased("", row, std::move(hide)); };
}

void NoAdsController::BuyCard(const StoreItemData& row) {
    // Both counters are read at the click. The grant below zeroes the first one before success is
    // reported, so reading it later would report 0 instead of, say, 3.
    const std::map<std::string, std::string> extra{
        {"NumShowNoAds", std::to_string(DataUtils::GetInt(kShowsKey, 0))},
        {"NumShowAdsInter", std::to_string(DataUtils::GetInt("totalAdsInter", 0))}};
    StartPurchase(
        row,
        [row](std::function<void()> hide) {
            NoAdsManager::SetPurchased("", row, std::move(hide));
            DataUtils::SetInt(kShowsKey, 0);
        },
        &extra);
}

void NoAdsItem::OnEnable() {
    // Start and the price refresh draw from this copy, so it is set before anything else. An
    // idPack other than 2 gets the first row.
    data = idPack == 2 ? NoAdsManager::data2() : NoAdsManager::data1();
    EventManager::onRefreshPriceIAP.Subscribe(Delegate<>(this, &NoAdsItem::RefreshPriceButton));
    if (engine::Button* buy = btnBuy.Get()) buy->onClick.Connect([this] { OnClickBtnBuy(); });
}

void NoAdsItem::OnDisable() {
    EventManager::onRefreshPriceIAP.Unsubscribe(Delegate<>(this, &NoAdsItem::RefreshPriceButton));
    // Drops the handler OnEnable connected; otherwise a card enabled twice would start two
    // purchases with one click.
    if (engine::Button* buy = btnBuy.Get()) buy->onClick.Clear();
}

void NoAdsItem::Start() {
    RefreshPriceButton();
    ShowSale(txtSale.Get(), data.Sale);
    for (const GameRewardItem& reward : data.Rewards) {
        const auto type = static_cast<REWARD_TYPE>(reward.type);
        // Coins and gems share one large template in the first group; every other reward becomes a
        // small cell in the second. The template is rewritten for each reward and then copied.
        if (type == REWARD_TYPE::COIN || type == REWARD_TYPE::GEM)
            PlaceRewardCell(reward, REWARD_SIZE::LARGE, imgCoinGem.Get(), txtCoinGem.Get(),
                            groupCoinGem.Get(), groupReward1.Get());
        else
            PlaceRewardCell(reward, REWARD_SIZE::SMALL, imgBoost.Get(), txtBoost.Get(), groupBoost.Get(),
                            groupReward2.Get());
    }
}

void NoAdsItem::RefreshPriceButton() { WritePrice(txtPrice.Get(), txtOriginalPricePack.Get(), data); }

void NoAdsItem::OnClickBtnBuy() {
    if (NoAdsController* popup = NoAdsController::Instance()) popup->BuyCard(data);
}

namespace {
const bool kRegistered = [] {
    // The base type is registered first, since the popup's own entry names OfferPopup as its base.
    RegisterOfferPopup();
    engine::TypeRegistry::Register<NoAdsController>("NoAdsController").Base<OfferPopup>();
    engine::TypeRegistry::Register<NoAdsItem>("NoAdsItem")
        .Field("idPack", &NoAdsItem::idPack)
        .Field("txtSale", &NoAdsItem::txtSale)
        .Field("txtCoinGem", &NoAdsItem::txtCoinGem)
        .Field("txtBoost", &NoAdsItem::txtBoost)
        .Field("txtPrice", &NoAdsItem::txtPrice)
        .Field("txtOriginalPricePack", &NoAdsItem::txtOriginalPricePack)
        .Field("imgCoinGem", &NoAdsItem::imgCoinGem)
        .Field("imgBoost", &NoAdsItem::imgBoost)
        .Field("groupCoinGem", &NoAdsItem::groupCoinGem)
        .Field("groupBoost", &NoAdsItem::groupBoost)
        .Field("groupReward1", &NoAdsItem::groupReward1)
        .Field("groupReward2", &NoAdsItem::groupReward2)
        .Field("btnBuy", &NoAdsItem::btnBuy);
    return true;
}();
}  // namespace

}  // namespace game
