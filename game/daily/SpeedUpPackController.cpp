/*
 * Runs the speed-up pack's popup: it shows the pack's reward, discount and price, counts down the
 * time left and starts the purchase. Awake copies the pack's row, and the drawing, price and
 * buying code all read that copy. While the popup is enabled it listens for refreshed store
 * prices, and a repeating routine redraws the countdown until time is up. A finished purchase is
 * granted and reported even if the popup has gone by then.
 */
#include "game/daily/SpeedUpPackController.h"

#include "engine/fields/TypeRegistry.h"
#include "game/core/EventDispatcher.h"
#include "game/core/EventManager.h"
#include "game/core/GameSetting.h"
#include "game/core/GameUtils.h"
#include "game/core/I18nExtension.h"
#include "game/core/MonoExtensions.h"
#include "game/core/SceneInstance.h"
#include "game/daily/SSPTracking.h"
#include "game/daily/SeasonPassManager.h"
#include "game/daily/SeasonPassPurchase.h"
#include "game/daily/SpeedUpPackManager.h"
#include "game/map/MapButtonController.h"
#include "game/map/TopbarManager.h"
#include "game/popups/LeastPopup.h"

namespace game {
namespace {

SceneInstance<SpeedUpPackController> instance;

}  // namespace

SpeedUpPackController* SpeedUpPackController::Instance() { return instance.Get(); }

void SpeedUpPackController::Awake() {
    PopWindowsBase::Awake();
    // A second popup loses the claim and stops here, before it copies any data.
    if (!instance.ClaimOrDestroy(this)) return;
    data = SpeedUpPackManager::data();
}

void SpeedUpPackController::OnEnable() {
    SubscribePrices(true);
    PopWindowsBase::OnEnable();
}

void SpeedUpPackController::OnDisable() {
    SubscribePrices(false);
    PopWindowsBase::OnDisable();
}

void SpeedUpPackController::SubscribePrices(bool on) {
    // The flag keeps repeated calls harmless: without it, two enables would add the handler twice
    // and one disable would remove only one of them.
    if (on == subscribed_) return;
    subscribed_ = on;
    // The same object and method are used for adding and removing, so the removal finds the
    // handler that was added.
    const Delegate<> handler(this, &SpeedUpPackController::RefreshPriceButton);
    if (on)
        EventManager::onRefreshPriceIAP += handler;
    else
        EventManager::onRefreshPriceIAP -= handler;
}

void SpeedUpPackController::Start() {
    PopWindowsBase::Start();
    TopbarManager::ShowTopbarFull(true, true, true);
    MapButtonController::HideNaviOverMap();
}

void SpeedUpPackController::InitButtonEvents() {
    PopWindowsBase::InitButtonEvents();
    if (engine::Button* b = btnBuy.Get()) b->onClick.Connect([this] { OnClickBtnBuy(); });
}

void SpeedUpPackController::RemoveButtonEvents() {
    PopWindowsBase::RemoveButtonEvents();
    // Clear drops every listener on the button, not only the one connected above.
    if (engine::Button* b = btnBuy.Get()) b->onClick.Clear();
}

void SpeedUpPackController::UpdateTopbar() {
    PopWindowsBase::UpdateTopbar();
    TopbarManager::UpdateTopBarState();
}

void SpeedUpPackController::UpdateUI() {
    PopWindowsBase::UpdateUI();
    SetUI();
    SetTextCountdownTime();
}

void SpeedUpPackController::SetUI() {
    I18nExtension::SetTextI18n(txtHeader.Get(), "IAP/" + data.Name);
    I18nExtension::SetTextI18n(txtSale.Get(), "IAP/Sale_off", {{"0", std::to_string(data.Sale)}});
    // Only the first reward is drawn; with an empty list the text and picture stay as the layout
    // has them.
    if (!data.Rewards.empty()) {
        const GameRewardItem& first = data.Rewards.front();
        I18nExtension::SetTextI18n(txtPoint.Get(), kPointTerm, {{"0", std::to_string(first.quantity)}});
        if (engine::Image* image = imgPoint.Get())
            image->SetSprite(
                GameUtils::GetRewardIcon(static_cast<REWARD_TYPE>(first.type), REWARD_SIZE::LARGE));
    }
    // Until the store's prices have loaded the button reads "IAP/Buy"; RefreshPriceButton puts in
    // the real price when the refresh event comes.
    if (engine::Text* price = txtPrice.Get())
        price->SetText(GameSetting::isLoadIAPDone ? GameSetting::getIAPPriceText(data.Bundle)
                                                  : I18nExtension::GetTextI18n("IAP/Buy"));
}

void SpeedUpPackController::RefreshPriceButton() {
    if (engine::Text* price = txtPrice.Get()) price->SetText(GameSetting::getIAPPriceText(data.Bundle));
}

void SpeedUpPackController::SetTextCountdownTime() {
    // UpdateUI may run more than once, so the old repeater is stopped first and a single one is
    // left ticking.
    StopCountdown();
    // The first tick has a zero delay and the rest follow each second of real time, so a paused or
    // scaled game clock does not slow them.
    countdown_ = MonoExtensions::InvokeRepeatingSafe(
        this, [this] { OnCountdownTime(); }, engine::WaitForSecondsRealtime(0),
        engine::WaitForSecondsRealtime(1));
}

void SpeedUpPackController::OnCountdownTime() {
    const int seconds = SpeedUpPackManager::GetTimeCountDown();
    engine::Text* text = txtTimeCountdown.Get();
    if (seconds > 0) {
        if (text) text->SetText(GameUtils::GetTimeStringUIMap(seconds));
        return;
    }
    I18nExtension::SetTextI18n(text, SeasonPassManager::kEndedTerm);
    // Reached at 0 or below: the routine stops itself from within its own tick, as the text no
    // longer changes.
    StopCountdown();
}

void SpeedUpPackController::StopCountdown() {
    // An empty id means nothing is running. Resetting it afterwards lets the restart, the end of
    // the countdown and the destruction each call this freely.
    if (countdown_ != engine::RoutineId{}) StopRoutine(countdown_);
    countdown_ = {};
}

void SpeedUpPackController::OnClickBtnBuy() {
    // The purchase may finish after the popup is destroyed, so the callback holds a handle rather
    // than `this`, plus its own copies of the type and bundle.
    engine::Handle<SpeedUpPackController> self(this);
    const TYPE_POPUP type = typeShow;
    const std::string bundle = data.Bundle;
    SeasonPassPurchase::Buy(SpeedUpPackManager::kPopupName, data, type, [self, type, bundle] {
        SpeedUpPackController* popup = self.Get();
        std::function<void()> hide;
        if (popup) {
            // The hide callback moves to SetPurchased, and clearing the field keeps the popup's
            // own OnHide below from running it as well.
            hide = std::move(popup->onHideCallBack);
            popup->onHideCallBack = nullptr;
        }
        // With the popup gone, the grant still goes through, with an empty location and no
        // callback.
        SpeedUpPackManager::SetPurchased(popup ? popup->locationInit : std::string(), std::move(hide));
        SeasonPassPurchase::ReportSuccess(SpeedUpPackManager::kPopupName, type, bundle);
        SSPTracking::TrackSSP({{"Type", "SpeedUpPack"}});
        // The handle is resolved again because the calls above may have destroyed the popup.
        if ((popup = self.Get())) popup->OnHide(false);
    });
}

void SpeedUpPackController::OnDestroy() {
    StopCountdown();
    // Only the holder releases the slot; a rejected duplicate being destroyed must not clear the
    // live popup's claim.
    if (instance.Holds(this)) instance.Release(this);
    PopWindowsBase::OnDestroy();
}

namespace {
const bool kRegistered = [] {
    // Registers the base popup types first, because the order of static initialization across
    // source files is not fixed and this type names PopWindowsBase as its base.
    RegisterPopupTypes();
    engine::TypeRegistry::Register<SpeedUpPackController>("SpeedUpPackController")
        .Base<PopWindowsBase>()
        .Field("locationInit", &SpeedUpPackController::locationInit)
        .Field("txtHeader", &SpeedUpPackController::txtHeader)
        .Field("txtPoint", &SpeedUpPackController::txtPoint)
        .Field("txtSale", &SpeedUpPackController::txtSale)
        .Field("txtPrice", &SpeedUpPackController::txtPrice)
        .Field("txtTimeCountdown", &SpeedUpPackController::txtTimeCountdown)
        .Field("btnBuy", &SpeedUpPackController::btnBuy)
        .Field("imgPoint", &SpeedUpPackController::imgPoint);
    return true;
}();
}  // namespace

}  // namespace game
