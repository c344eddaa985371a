/*
 * Carries what the offer popups share: drawing the sale, price, reward cells and countdown, and
 * running a purchase. UpdateUI draws it all and starts a one-second timer if time is left; the
 * price is drawn again whenever the store announces new prices. A click leads through
 * StartPurchase to a callback that may outlive the popup, so that callback works on copies and a
 * handle. Derived popups supply the names, the seconds left, the cells and the grant.
 */
#include "game/offers/OfferPopup.h"

#include "engine/fields/TypeRegistry.h"
#include "engine/i18n/Localize.h"
#include "game/core/EventDispatcher.h"
#include "game/core/EventManager.h"
#include "game/core/GameSetting.h"
#include "game/core/GameUtils.h"
#include "game/core/I18nExtension.h"
#include "game/core/ShowObject.h"
#include "game/map/TopbarManager.h"
#include "game/popups/LeastPopup.h"
#include "game/popups/UIController.h"

namespace game {

// Icon and amount are written before the cell is copied, so when they sit inside the template the
// copy carries them. One template can therefore serve several rewards: the next call rewrites it
// and earlier copies keep their values. Without a cell or parent they are still written, but the
// result is null.
engine::GameObject* PlaceRewardCell(const GameRewardItem& reward, REWARD_SIZE size, engine::Image* icon,
                                    engine::Text* amount, engine::GameObject* cell,
                                    engine::GameObject* parent) {
    const auto type = static_cast<REWARD_TYPE>(reward.type);
    if (icon) icon->SetSprite(GameUtils::GetRewardIcon(type, size));
    if (amount) amount->SetText(GameUtils::GetRewardQuantityFormat(type, reward.quantity));
    if (!cell || !parent) return nullptr;
    engine::GameObject* copy = engine::Instantiate(cell, parent);
    copy->SetActive(true);
    return copy;
}

void WritePrice(engine::Text* price, engine::Text* original, const StoreItemData& row) {
    // No undiscounted product: nothing to strike through.
    if (original && original->gameObject()->parent())
        Show(original->gameObject()->parent(), !row.OriginalBundle.empty());
    // The store raises its price refresh just before it marks the prices loaded: a price already known
    // counts as loaded.
    if (!GameSetting::isLoadIAPDone && GameSetting::getIAPPriceText(row.Bundle).empty()) {
        // Stands in until a price is known; the refresh event brings the caller back here to write
        // the real one.
        I18nExtension::SetTextI18n(price, "IAP/Buy");
        return;
    }
    // The "Buy" term's localizer would write its term back over a price arriving later.
    for (engine::Text* text : {price, original})
        if (text)
            if (auto* term = text->gameObject()->GetComponent<engine::Localize>()) engine::Destroy(term);
    if (price) price->SetText(GameSetting::getIAPPriceText(row.Bundle));
    if (original) original->SetText(GameSetting::getIAPPriceText(row.OriginalBundle));
}

void OfferPopup::Awake() { PopWindowsBase::Awake(); }

void OfferPopup::OnEnable() {
    PopWindowsBase::OnEnable();
    EventManager::onRefreshPriceIAP.Subscribe(Delegate<>(this, &OfferPopup::RefreshPriceButton));
}

void OfferPopup::OnDisable() {
    EventManager::onRefreshPriceIAP.Unsubscribe(Delegate<>(this, &OfferPopup::RefreshPriceButton));
    if (StopCountdownOnDisable()) StopCountdown();
    PopWindowsBase::OnDisable();
}

void OfferPopup::OnDestroy() {
    // OnDisable may leave the timer running, depending on StopCountdownOnDisable. Its callback
    // uses this object, so it is stopped here in any case.
    StopCountdown();
    // A popup the player opened on the map and left without buying hands over to the store's hook.
    if (typeShow == AutoPopupChain::kTypeClickOpen && HandsOverToMoreGems() && GameUtils::InSceneMap())
        if (UIController* ui = UIController::Instance()) ui->InitUIWantMoreGem();
    PopWindowsBase::OnDestroy();
}

void OfferPopup::Start() {
    PopWindowsBase::Start();
    TopbarManager::ShowTopbarCustom(true, true, ShowsLives(), false, false, true, true, true, false, false,
                                    false);
    if (OfferPurchase::MapButtonsShown())
        EventDispatcher::Instance().Dispatch(EventName::HideNavi, std::any{});
}

void OfferPopup::UpdateTopbar() {
    PopWindowsBase::UpdateTopbar();
    TopbarManager::UpdateTopBarState();
}

void ShowSale(engine::Text* sale, int percent) {
    I18nExtension::SetTextI18n(sale, "IAP/Sale_off", {{"0", std::to_string(percent)}});
    // A pack without a discount has no badge to show.
    if (sale && sale->gameObject()->parent()) Show(sale->gameObject()->parent(), percent > 0);
}

// An empty text hides the whole group around the amount, so a caller can pass "" for a reward the
// pack does not contain.
void ShowAmount(engine::Text* amount, const std::string& text) {
    if (!amount) return;
    amount->SetText(text);
    if (engine::GameObject* group = amount->gameObject()->parent()) Show(group, !text.empty());
}

void OfferPopup::UpdateUI() {
    ShowSale(txtSale.Get(), data.Sale);
    RefreshPriceButton();
    // Old cells go before Fill makes new ones; otherwise a second UpdateUI would show each reward
    // twice.
    ClearCells();
    Fill();
    // Draws the time at once instead of leaving the text blank until the first tick. The timer is
    // then created only if none is active, so repeated calls do not stack timers.
    OnCountdown();
    if (!countdown_.Active() && SecondsLeft() > 0)
        countdown_ = engine::Timers::Every(
            engine::Clock::Real, 1, 1, [this] { OnCountdown(); }, this);
}

// Registers a cell for removal at the next redraw and hands it back. Null passes through, so the
// result of PlaceRewardCell can be given directly.
engine::GameObject* OfferPopup::Keep(engine::GameObject* cell) {
    if (cell) cells_.emplace_back(cell);
    return cell;
}

void OfferPopup::ClearCells() {
    // The handles allow for cells that were already destroyed elsewhere; those are skipped.
    for (const auto& cell : cells_)
        if (engine::GameObject* object = cell.Get()) engine::Destroy(object);
    cells_.clear();
}

std::string OfferPopup::HeaderText() const { return I18nExtension::GetTextI18n("IAP/" + data.Name); }

std::string OfferPopup::HeaderWithSale() const {
    // "IAP/Sale_off_1" reads "+N%" (the upgrade screen's bonus), so the sale's own "-N%" term is used.
    return HeaderText() + " " +
           I18nExtension::GetTextI18n("IAP/Sale_off", {{"0", std::to_string(data.Sale)}});
}

void OfferPopup::RefreshPriceButton() { WritePrice(txtPrice.Get(), txtOriginalPricePack.Get(), data); }

// Serves both the first drawing and each tick. With 2 seconds left it shows 2, then 1, and at 0 it
// writes the ended term and stops the timer. Negative values, such as the -1 of a popup without a
// countdown, take the same branch.
void OfferPopup::OnCountdown() {
    const int left = SecondsLeft();
    if (left > 0) {
        if (engine::Text* text = txtTimeCountdown.Get()) text->SetText(GameUtils::GetTimeStringUIMap(left));
        return;
    }
    I18nExtension::SetTextI18n(txtTimeCountdown.Get(), "IAP/Ended");
    StopCountdown();
}

void OfferPopup::InitButtonEvents() {
    PopWindowsBase::InitButtonEvents();
    if (engine::Button* buy = btnBuy.Get()) buy->onClick.Connect([this] { OnClickBtnBuy(); });
}

void OfferPopup::RemoveButtonEvents() {
    PopWindowsBase::RemoveButtonEvents();
    // Clears every listener on the button, so nothing else should rely on a handler of its own
    // there.
    if (engine::Button* buy = btnBuy.Get()) buy->onClick.Clear();
}

void OfferPopup::OnClickBtnBuy() { StartPurchase(data, Grant()); }

void OfferPopup::StartPurchase(const StoreItemData& row, std::function<void(std::function<void()>)> grant,
                               const std::map<std::string, std::string>* extraReport) {
    // Set at the click, before the outcome is known; purchased_ is set only when the purchase
    // callback runs.
    isBuy = true;
    // All that the callback needs is copied now: Names() is virtual and needs a live popup, and
    // extraReport may point to a local of the caller, as it does in BuyCard.
    const OfferNames names = Names();
    const auto type = static_cast<TYPE_POPUP>(typeShow);
    std::map<std::string, std::string> extra =
        extraReport ? *extraReport : std::map<std::string, std::string>{};
    engine::Handle<OfferPopup> self(this);
    OfferPurchase::Buy(names, row, type, [self, names, type, bundle = row.Bundle, grant, extra] {
        // The popup may have closed meanwhile (its hide callback then ran already): the goods still come.
        OfferPopup* popup = self.Get();
        std::function<void()> hide;
        if (popup) {
            // The hide callback moves from the popup to the grant so that it runs only once. It is
            // then set to null explicitly, because a moved-from std::function is not guaranteed to
            // be empty, and the OnHide below must not find it.
            hide = std::move(popup->onHideCallBack);
            popup->onHideCallBack = nullptr;
            popup->purchased_ = true;
        }
        grant(std::move(hide));
        OfferPurchase::ReportSuccess(names, type, bundle, extra.empty() ? nullptr : &extra);
        // A popup that is already gone, inactive or released is not hidden again.
        if (popup && popup->gameObject()->activeInHierarchy() && !popup->isReleased) popup->OnHide(false);
    });
}

void RegisterOfferPopup() {
    // The static makes registration happen on the first call only, however many popup files call
    // this from their own initialisers. The base popup types come first because OfferPopup names
    // one of them as its base.
    static const bool once = [] {
        RegisterPopupTypes();
        engine::TypeRegistry::RegisterAbstract<OfferPopup>("OfferPopup")
            .Base<PopWindowsBase>()
            .Field("txtHeader", &OfferPopup::txtHeader)
            .Field("txtSale", &OfferPopup::txtSale)
            .Field("txtPrice", &OfferPopup::txtPrice)
            .Field("txtTimeCountdown", &OfferPopup::txtTimeCountdown)
            .Field("txtOriginalPricePack", &OfferPopup::txtOriginalPricePack)
            .Field("btnBuy", &OfferPopup::btnBuy);
        return true;
    }();
    (void)once;
}

}  // namespace game
