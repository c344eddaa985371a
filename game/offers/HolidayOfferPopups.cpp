/*
 * Runs the holiday popups and the cards inside them. A card takes its pack when enabled, draws it,
 * and on a click passes it to the live popup, which starts the purchase with a grant that ends in
 * `HolidayRules::SetPurchased`. The popup holds a pack of its own for the inherited buy path, and
 * its countdown follows the end key. The classes are registered with the engine during static
 * initialization.
 */
#include "game/offers/HolidayOfferPopups.h"

#include "engine/fields/TypeRegistry.h"
#include "game/core/EventManager.h"
#include "game/core/GameUtils.h"
#include "game/core/I18nExtension.h"
#include "game/offers/BlackFridayManager.h"
#include "game/offers/CyberMondayManager.h"

namespace game {

// Sells the card's row, not the popup's own `data`, so one popup can offer several packs.
void HolidayController::BuyCard(const StoreItemData& row) { StartPurchase(row, Grant(row)); }

std::function<void(std::function<void()>)> HolidayController::Grant() const { return Grant(data); }

std::function<void(std::function<void()>)> HolidayController::Grant(const StoreItemData& row) const {
    // The grant may run after the popup has gone, so it captures no `this`: the descriptor is a
    // static member of its manager, and the row is a copy.
    const HolidayOffer* offer = &Offer();
    return [offer, row](std::function<void()> hide) {
        HolidayRules::SetPurchased(*offer, row, std::move(hide));
    };
}

void HolidayController::OnCountdown() {
    // Zero or less covers more than a passed end: the remote switch turned off or an unreadable
    // end gives -1 and closes the popup too.
    const int left = SecondsLeft();
    if (left > 0) {
        if (engine::Text* text = txtTimeCountdown.Get()) text->SetText(GameUtils::GetTimeStringUIMap(left));
        return;
    }
    // The window has ended while the popup was up: it closes itself, and a chain that opened it goes on.
    const bool ticking = CountdownRunning();
    // Called for its side effect, with the answer dropped: while the switch is on and the row
    // exists, it copies the row's end into the end key again.
    HolidayRules::CanShowButton(Offer());
    // `ticking` has to be read before this stop, because the popup hides itself only if the
    // countdown was still running.
    StopCountdown();
    if (ticking && gameObject()->activeInHierarchy() && !isReleased) OnHide(true);
}

void BlackFridayController::Awake() {
    HolidayController::Awake();
    // A second copy that cannot claim the instance slot leaves here, before it loads a pack.
    if (!instance_.ClaimOrDestroy(this)) return;
    data = BlackFridayManager::data1();
}

const HolidayOffer& BlackFridayController::Offer() const { return BlackFridayManager::kOffer; }

void BlackFridayController::Fill() {
    if (engine::Text* header = txtHeader.Get())
        header->SetText(I18nExtension::GetTextI18n("IAP/BlackFriday"));
    // Exactly one header shows: the first sprite if the list has one and the image is assigned,
    // otherwise the text, which is already filled in above.
    const bool image = !lstText.empty() && imgHeader;
    if (image) {
        imgHeader->SetSprite(lstText.front());
        imgHeader->SetNativeSize();
    }
    if (imgHeader) imgHeader->gameObject()->SetActive(image);
    if (txtHeader) txtHeader->gameObject()->SetActive(!image);
}

void CyberMondayController::Awake() {
    HolidayController::Awake();
    if (!instance_.ClaimOrDestroy(this)) return;
    data = CyberMondayManager::data;
}

const HolidayOffer& CyberMondayController::Offer() const { return CyberMondayManager::kOffer; }

void CyberMondayController::Fill() {
    if (engine::Text* header = txtHeader.Get())
        header->SetText(I18nExtension::GetTextI18n("IAP/CyberMonday"));
    GameUtils::LoadImageHeaderPopup(lstText, imgHeader.Get(), txtHeader.Get());
}

void HolidayItem::OnEnable() {
    // Fetched first because the drawing, the price refresh and the buy click all read `data`.
    data = Pack();
    EventManager::onRefreshPriceIAP.Subscribe(Delegate<>(this, &HolidayItem::RefreshPriceButton));
    if (engine::Button* buy = btnBuy.Get()) buy->onClick.Connect([this] { OnClickBtnBuy(); });
}

void HolidayItem::OnDisable() {
    // Mirrors `OnEnable`, so a card switched off and on again does not end up with two price or
    // click handlers. The delegate has to name the same object and method to match the subscribed
    // one.
    EventManager::onRefreshPriceIAP.Unsubscribe(Delegate<>(this, &HolidayItem::RefreshPriceButton));
    if (engine::Button* buy = btnBuy.Get()) buy->onClick.Clear();
}

void HolidayItem::SetUI() {
    RefreshPriceButton();
    ShowSale(txtSale.Get(), data.Sale);
    for (const GameRewardItem& reward : data.Rewards) {
        const auto type = static_cast<REWARD_TYPE>(reward.type);
        // Coins, gems and unlimited hearts become large cells in the first group, other rewards
        // small cells in the second: coins, gems and one booster give two large cells and one
        // small. The never-give-up popup uses the sizes the other way round.
        if (type == REWARD_TYPE::COIN || type == REWARD_TYPE::GEM || type == REWARD_TYPE::INFINITY_HEART)
            PlaceRewardCell(reward, REWARD_SIZE::LARGE, imgCoinGem.Get(), txtCoinGem.Get(),
                            groupCoinGem.Get(), groupReward1.Get());
        else
            PlaceRewardCell(reward, REWARD_SIZE::SMALL, imgBoost.Get(), txtBoost.Get(), groupBoost.Get(),
                            groupReward2.Get());
    }
}

void HolidayItem::RefreshPriceButton() { WritePrice(txtPrice.Get(), nullptr, data); }

void HolidayItem::OnClickBtnBuy() {
    // With no live popup the click does nothing.
    if (HolidayController* popup = Popup()) popup->BuyCard(data);
}

StoreItemData BlackFridayItem::Pack() const {
    if (idPack == 1) return BlackFridayManager::data1();
    if (idPack == 2) return BlackFridayManager::data2();
    // Another `idPack` leaves the card's current `data` as it is.
    return data;
}

StoreItemData CyberMondayItem::Pack() const { return CyberMondayManager::data; }

namespace {
const bool kRegistered = [] {
    // Static initialization order between source files is not fixed, so the base popup is
    // registered here before classes name it as their base.
    RegisterOfferPopup();
    engine::TypeRegistry::RegisterAbstract<HolidayController>("HolidayController")
        .Base<OfferPopup>()
        .Field("lstText", &HolidayController::lstText)
        .Field("imgHeader", &HolidayController::imgHeader);
    engine::TypeRegistry::Register<BlackFridayController>("BlackFridayController").Base<HolidayController>();
    engine::TypeRegistry::Register<CyberMondayController>("CyberMondayController").Base<HolidayController>();
    engine::TypeRegistry::RegisterAbstract<HolidayItem>("HolidayItem")
        .Field("idPack", &HolidayItem::idPack)
        .Field("txtSale", &HolidayItem::txtSale)
        .Field("txtCoinGem", &HolidayItem::txtCoinGem)
        .Field("txtBoost", &HolidayItem::txtBoost)
        .Field("txtPrice", &HolidayItem::txtPrice)
        .Field("imgCoinGem", &HolidayItem::imgCoinGem)
        .Field("imgBoost", &HolidayItem::imgBoost)
        .Field("groupCoinGem", &HolidayItem::groupCoinGem)
        .Field("groupBoost", &HolidayItem::groupBoost)
        .Field("groupReward1", &HolidayItem::groupReward1)
        .Field("groupReward2", &HolidayItem::groupReward2)
        .Field("btnBuy", &HolidayItem::btnBuy);
    engine::TypeRegistry::Register<BlackFridayItem>("BlackFridayItem").Base<HolidayItem>();
    engine::TypeRegistry::Register<CyberMondayItem>("CyberMondayItem").Base<HolidayItem>();
    return true;
}();
}  // namespace

}  // namespace game
