/*
 * Offers a heart for gems or for a rewarded ad while a countdown shows when the next one is
 * restored. UpdateUI redraws the popup and restarts a one-second ticker; it runs again whenever
 * the heart count changes. Tick keeps the countdown, price and count current, and switches to the
 * OK button once hearts are full. A purchase takes its price from the label Tick wrote, and a
 * watched ad stores the count and time that CanWatchAds checks.
 */
#include "game/levelend/LostHeartController.h"

#include "engine/fields/TypeRegistry.h"
#include "engine/ui/Canvas.h"
#include "game/audio/AudioManager.h"
#include "game/audio/Sound.h"
#include "game/core/EventDispatcher.h"
#include "game/core/GameConfigManager.h"
#include "game/core/GameUtils.h"
#include "game/core/I18nExtension.h"
#include "game/core/MonoExtensions.h"
#include "game/core/ShowObject.h"
#include "game/data/DataManager.h"
#include "game/data/DataManagerEvent.h"
#include "game/level/SellectLevel.h"
#include "game/level/UIGameplay.h"
#include "game/map/HeartController.h"
#include "game/map/MapButtonController.h"
#include "game/map/TopbarManager.h"
#include "game/offers/EventRacingIAPController.h"
#include "game/popups/LeastPopup.h"
#include "game/popups/UIController.h"
#include "game/services/ByteBrewTracking.h"
#include "game/services/MaxController.h"
#include "game/startup/TimeUtils.h"
#include "game/store/StoreSmallStores.h"

namespace game {

namespace {

// Null until the configuration manager exists, so each caller has its own fallback.
const TableGameConfig* Config() {
    const GameConfigManager* config = GameConfigManager::Instance();
    return config ? &config->tableGameConfig : nullptr;
}

void SetNumber(const engine::Handle<engine::Text>& text, int value) {
    if (engine::Text* t = text.Get()) t->SetText(std::to_string(value));
}

}  // namespace

void LostHeartController::Awake() {
    PopWindowsBase::Awake();
    instance_.ClaimOrDestroy(this);
}

void LostHeartController::Start() {
    PopWindowsBase::Start();
    // The best-offer card: a purchase there closes this popup.
    if (!card_)
        card_ = EventRacingIAPController::Host(iapController.Get(), "", [this] { OnClickBtnClose(); });
    DataManagerEvent::onHeartChange += Delegate<>(this, &LostHeartController::OnHeartChange);
    // Records that Start ran, because a popup destroyed before then has no subscription for
    // OnDestroy to remove.
    subscribed_ = true;
    TopbarManager::ShowTopbarFull(true, true, true);
    MapButtonController::HideNaviOverMap();
    // Over the level popup, above the parts it draws on canvases of its own.
    if (SellectLevel::Instance())
        if (engine::Canvas* canvas = uiCanvas()) {
            canvas->SetSortingOrder(canvas->sortingOrder() + 10);
            // The raised order is stored as well, so the field matches the canvas.
            orderInLayer = canvas->sortingOrder();
        }
}

void LostHeartController::OnDestroy() {
    if (subscribed_) DataManagerEvent::onHeartChange -= Delegate<>(this, &LostHeartController::OnHeartChange);
    StopTicker();
    PopWindowsBase::OnDestroy();
}

void LostHeartController::InitButtonEvents() {
    PopWindowsBase::InitButtonEvents();
    if (auto* b = btnBuy.Get()) b->onClick.Connect([this] { OnClickBtnBuy(); });
    if (auto* b = btnWatchAds.Get()) b->onClick.Connect([this] { OnClickBtnWatchAds(); });
    if (auto* b = btnOK.Get()) b->onClick.Connect([this] { OnClickBtnClose(); });
}

void LostHeartController::RemoveButtonEvents() {
    PopWindowsBase::RemoveButtonEvents();
    // Clear drops every listener on these buttons, not just the ones connected in
    // InitButtonEvents.
    for (auto* b : {btnBuy.Get(), btnWatchAds.Get(), btnOK.Get()})
        if (b) b->onClick.Clear();
}

void LostHeartController::UpdateTopbar() {
    PopWindowsBase::UpdateTopbar();
    TopbarManager::UpdateTopBarState();
}

void LostHeartController::OnHeartChange() { UpdateUI(); }

// An ad is offered while the stored count is below HeartAdsQuantity and at least HeartAdsTime
// seconds have passed since the last one. With a limit of 300 seconds, 299 is refused and 300
// allowed. Without config or player data the answer is no.
bool LostHeartController::CanWatchAds() {
    const TableGameConfig* config = Config();
    DataModel* model = DataManager::GetDataModel();
    if (!config || !model) return false;
    if (model->common.GetInt(kHeartAdsCount, 0) >= config->HeartAdsQuantity) return false;
    DateTime last;
    // A stored time that cannot be parsed counts as no earlier ad, so there is no waiting period.
    if (!DateTimeUtils::TryParseExactFormat(model->common.GetString(kHeartAdsNextTime, "0"), last))
        return true;
    return HeartController::WholeSeconds(last, TimeUtils::GetStableServerTime()) >= config->HeartAdsTime;
}

void LostHeartController::UpdateUI() {
    PopWindowsBase::UpdateUI();
    SetNumber(txtHeartQuantity, HeartController::GetCurrentHeart());
    game::Show(groupOK, false);
    // The old ticker is stopped before a new one starts; otherwise each heart change would add
    // another running beside it.
    StopTicker();
    ticker_ = MonoExtensions::InvokeRepeatingSafe(
        this, [this] { Tick(); }, engine::WaitForSecondsRealtime(0), engine::WaitForSecondsRealtime(1));
    // Done before CanWatchAds reads the stored values, so anything a new day changes there is
    // taken into account.
    if (DataManager* manager = DataManager::GetInstance()) manager->CheckResetNewDay();
    game::Show(groupWatchAds, CanWatchAds());
    if (engine::Image* heart = imgIconHeart.Get())
        heart->SetSprite(GameUtils::GetRewardIcon(REWARD_TYPE::HEART, REWARD_SIZE::LARGE));
    if (engine::Image* gem = imgGem.Get())
        gem->SetSprite(GameUtils::GetRewardIcon(REWARD_TYPE::GEM, REWARD_SIZE::SMALL));
}

// A default id means no ticker is running. Resetting it makes a second call do nothing, which
// matters because Tick, UpdateUI and OnDestroy all stop it.
void LostHeartController::StopTicker() {
    if (ticker_ != engine::RoutineId{}) StopRoutine(ticker_);
    ticker_ = {};
}

// Once hearts are full, the ticker stops itself and both offers give way to the OK button. Until
// then, the start of the current recovery period is parsed once and kept, not read again every
// second.
void LostHeartController::Tick() {
    if (HeartController::CheckMaxHeart()) {
        StopTicker();
        SetNumber(txtHeartQuantity, HeartController::GetCurrentHeart());
        I18nExtension::SetTextI18n(txtTimeCountdown.Get(), "Heart_full");
        game::Show(groupWatchAds, false);
        game::Show(groupBuy, false);
        game::Show(groupOK, true);
        return;
    }
    if (!parsedRecoverTime) {
        const std::string start = HeartController::GetTimeHeart();
        DateTime parsed;
        if (!start.empty() && DateTimeUtils::TryParseExactFormat(start, parsed)) {
            recoverTime = parsed;
            parsedRecoverTime = true;
        }
    }
    if (parsedRecoverTime) {
        // Seconds left are the restore time less the time since the period began: 1800 with 1750
        // elapsed leaves 50. At 0 the kept start is dropped and the countdown text stays as it was
        // for this tick.
        const int remaining = HeartController::GetRestoreTime() -
                              HeartController::WholeSeconds(recoverTime, HeartController::LocalNow());
        if (remaining < 1) {
            parsedRecoverTime = false;  // the next tick reads the new period's start
        } else {
            I18nExtension::SetTextI18n(txtTimeCountdown.Get(), "Heart_egained",
                                       {{"0", GameUtils::GetTimeStringUIMap(remaining)}});
        }
    }
    const TableGameConfig* config = Config();
    SetNumber(txtPriceGem, config ? config->HeartPrice : 0);
    SetNumber(txtHeartQuantity, HeartController::GetCurrentHeart());
}

void LostHeartController::OnClickBtnBuy() {
    ClickSound();
    const engine::Text* label = txtPriceGem.Get();
    // Charges the figure on the label, so the player pays the price shown. Text that is not a
    // number reads as 0.
    const int price = label ? std::atoi(label->text().c_str()) : 0;
    int shortfall = 0;
    // When gems run short, the shortfall reported here is handed to the small store popup.
    if (GameUtils::CheckEnoughGem(price, shortfall)) {
        HeartController::AddHeart(1, true);
        if (DataModel* model = DataManager::GetDataModel())
            model->currency.MinusGem(price, "BuyHeart", "BuyHeart", true);
        UpdateUI();
    } else if (UIController* opener = UIController::Instance()) {
        // The store takes over and hands back to this popup when it closes.
        opener->InitUIStoreSmall(
            [shortfall](PopWindowsBase* popup) {
                if (auto* store = dynamic_cast<StoreSmallController*>(popup)) store->SetData(shortfall);
            },
            {}, nullptr,
            [] {
                // The callback goes through UIController and captures nothing of this popup, which
                // is already being hidden by the time the store closes.
                if (UIController* o = UIController::Instance()) o->InitUILostHeart();
            });
        ByteBrewTracking::Instance()->TrackIAPPopupShow("STORE_Small", 0, "LostHeart");
    }
    OnHide(false);
}

void LostHeartController::OnClickBtnWatchAds() {
    ClickSound();
    if (!GameUtils::CheckHasInternet()) {
        if (UIController* opener = UIController::Instance())
            opener->ShowWarning(WarningController::WARNING_TYPE::NO_INTERNET);
        return;
    }
    // The ad can end after this popup has been destroyed, so the callback holds a handle, not a
    // raw this.
    engine::Handle<LostHeartController> self(this);
    MaxController::ShowRewardedAd("HeartAds", "Click_PopupHeart", [self](bool rewarded) {
        if (LostHeartController* popup = self.Get()) popup->StartRoutine(popup->AfterAd(rewarded));
    });
}

// Without a reward nothing changes, so the player may try again. Otherwise the heart is added
// first, then the ad is recorded.
engine::Routine LostHeartController::AfterAd(bool rewarded) {
    if (!rewarded) co_return;
    co_await engine::EndOfFrame();
    const TableGameConfig* config = Config();
    HeartController::AddHeart(config ? config->HeartAdsReward : 1, true);
    if (DataModel* model = DataManager::GetDataModel()) {
        // The raised count and the server time saved next are what CanWatchAds compares, and both
        // sides use the same server clock.
        model->common.SetInt(kHeartAdsCount, model->common.GetInt(kHeartAdsCount, 0) + 1);
        model->common.SetString(kHeartAdsNextTime,
                                DateTimeUtils::ToStringFormatExact(TimeUtils::GetStableServerTime()));
        model->happiness.AddTaskScore(3, 6, 1);
    }
    game::Show(groupWatchAds, false);
    ByteBrewTracking::Instance()->TrackAdsRewardComplete(nullptr, "AdsPopupHeart");
    // During a level the popup closes by itself after the reward; elsewhere it stays open with the
    // ad offer hidden.
    if (UIGameplay::Instance()) OnHide(false);
}

namespace {
const bool kRegistered = [] {
    // Called before the base class is named below, because static initialisers in different source
    // files run in no fixed order.
    RegisterPopupTypes();
    engine::TypeRegistry::Register<LostHeartController>("LostHeartController")
        .Base<PopWindowsBase>()
        .Field("btnBuy", &LostHeartController::btnBuy)
        .Field("btnWatchAds", &LostHeartController::btnWatchAds)
        .Field("btnOK", &LostHeartController::btnOK)
        .Field("txtPriceGem", &LostHeartController::txtPriceGem)
        .Field("txtTimeCountdown", &LostHeartController::txtTimeCountdown)
        .Field("txtHeartQuantity", &LostHeartController::txtHeartQuantity)
        .Field("groupWatchAds", &LostHeartController::groupWatchAds)
        .Field("groupBuy", &LostHeartController::groupBuy)
        .Field("groupOK", &LostHeartController::groupOK)
        .Field("imgIconHeart", &LostHeartController::imgIconHeart)
        .Field("imgGem", &LostHeartController::imgGem)
        .Field("iapController", &LostHeartController::iapController);
    return true;
}();
}  // namespace

}  // namespace game
