// The map HUD's offer buttons of the right column: each shows while its offer runs, counts down to the
// offer's end and carries the offer's sale mark; a tap opens the offer's popup as a click from the map.
#include <string>

#include "engine/core/GameObject.h"
#include "game/audio/AudioManager.h"
#include "game/audio/Sound.h"
#include "game/core/GameConfigManager.h"
#include "game/core/GameSetting.h"
#include "game/daily/SummerKickoffPackController.h"
#include "game/daily/SummerKickoffPackManager.h"
#include "game/data/DataManager.h"
#include "game/events/DataFashionWeek.h"
#include "game/map/AutoPopupChain.h"
#include "game/map/MapButtonController.h"
#include "game/offers/BlackFridayManager.h"
#include "game/offers/ButtonPiggyBank.h"
#include "game/offers/CyberMondayManager.h"
#include "game/offers/DontGiveUpManager.h"
#include "game/offers/GreatDealsController.h"
#include "game/offers/GreatDealsManager.h"
#include "game/offers/MegaDealsController.h"
#include "game/offers/NewBeginningManager.h"
#include "game/offers/NoAdsManager.h"
#include "game/offers/PickOneOfferManager.h"
#include "game/offers/PiggyBankManager.h"
#include "game/offers/SpecialOfferManager.h"
#include "game/offers/StarterPackManager.h"
#include "game/popups/UIController.h"
#include "game/services/ByteBrewTracking.h"
#include "game/store/StoreController.h"
#include "game/upgrade/GameData.h"

namespace game {

// Takes the percentage as text, so "30" becomes "-30%". Callers that hold a number pass it through
// std::to_string first; nothing checks or trims the text here.
std::string MapButtonController::SaleMark(const std::string& sale) { return "-" + sale + "%"; }

// Common path of the offers that run against a clock. The caller hands over its own check as a
// member pointer, so the end of the countdown repeats the whole decision instead of just hiding
// the button. The remaining time comes as a function, so it can be asked for again while the
// countdown runs. The routine id is a reference to the controller's field, and clearing it here
// clears that field.
void MapButtonController::CheckTimedOffer(engine::Handle<MapButtonBase>& button, engine::RoutineId& countdown,
                                          bool show, std::function<int()> secondsLeft,
                                          void (MapButtonController::*check)()) {
    ShowFeature(button, false, show);
    if (!show) {
        // A routine is stopped only if one was started. The id is then emptied, so a second check
        // of an offer that is already hidden does not stop the same routine again.
        if (countdown) StopRoutine(countdown);
        countdown = {};
        return;
    }
    // Once the offer has run out its own check takes the button away.
    StartCountdown(countdown, button, std::move(secondsLeft), [this, check] { (this->*check)(); });
}

// The piggy bank has no countdown and no sale mark, so it skips CheckTimedOffer and switches the
// game object directly.
void MapButtonController::CheckShowBtnPiggyBank() {
    // Recorded before the handle is tested, so the check counts as run even when the button does
    // not exist.
    checksRun.push_back("PiggyBank");
    if (!btnPiggyBank) return;
    const bool shown = PiggyBankManager::CanShowButton();
    SetActiveRightButton(btnPiggyBank->gameObject(), shown);
    // The component is looked up on the button's own object and may be absent. Text, progress and
    // animation are refreshed only for a visible button; a hidden one keeps what it last had until
    // a later check shows it.
    if (ButtonPiggyBank* button = btnPiggyBank->gameObject()->GetComponent<ButtonPiggyBank>();
        button && shown) {
        button->SetTextGem();
        button->SetProcessGem();
        button->PlayAnimation();
    }
}

void MapButtonController::CheckShowBtnGreatDeals() {
    checksRun.push_back("GreatDeals");
    // Asked once and kept, so the visibility, the countdown and the sale mark all follow the same
    // answer within one check.
    const bool show = GreatDealsManager::CanShowButton();
    CheckTimedOffer(
        btnGreatDeals, tcdGreatDeals, show, [] { return GreatDealsManager::GetTimeCountDown(); },
        &MapButtonController::CheckShowBtnGreatDeals);
    // The handle is read after CheckTimedOffer and may still be empty, in which case the mark is
    // skipped. The sale is a number here: 70 is shown as "-70%".
    if (show)
        if (MapButtonBase* view = btnGreatDeals.Get())
            view->SetTextRank(SaleMark(std::to_string(GreatDealsManager::GetSaleMax())));
    // Stands outside the test on show, so the notice is switched off on each check, whether or not
    // the offer runs.
    SetIconNoticeGreatDeal();
}

void MapButtonController::SetIconNoticeGreatDeal() {
    if (MapButtonBase* view = btnGreatDeals.Get()) view->SetActiveGoNoti(false);
}

void MapButtonController::CheckShowBtnNoAds() {
    checksRun.push_back("NoAds");
    // Counts the calls, including those that end with the button hidden.
    ++noAdsChecks;
    ShowFeature(btnNoAds, false, NoAdsManager::CanShowButton());
}

// This offer carries no sale mark, so the manager's answer goes straight into CheckTimedOffer and
// nothing is left to do afterwards.
void MapButtonController::CheckShowBtnSpecialOffer() {
    checksRun.push_back("SpecialOffer");
    CheckTimedOffer(
        btnSpecialOffer, tcdSpecialOffer, SpecialOfferManager::CanShowButton(),
        [] { return SpecialOfferManager::GetTimeCountDown(); },
        &MapButtonController::CheckShowBtnSpecialOffer);
}

void MapButtonController::CheckShowBtnStarterPack() {
    checksRun.push_back("StarterPack");
    // The setting is a master switch: at 0 the manager is not even asked, and the offer is treated
    // as ended, which also stops a countdown that is still running.
    const bool show = GameSetting::Open_IAP_StarterPack != 0 && StarterPackManager::CanShowButton();
    CheckTimedOffer(
        btnStarterPack, tcdStarterPack, show, [] { return StarterPackManager::GetTimeCountDown(); },
        &MapButtonController::CheckShowBtnStarterPack);
    // StarterPackManager::Sale() already goes into SaleMark as text, so no number conversion is
    // needed here.
    if (show)
        if (MapButtonBase* view = btnStarterPack.Get())
            view->SetTextRank(SaleMark(StarterPackManager::Sale()));
}

// Works like the starter pack check, but without a setting in front: the manager alone decides.
void MapButtonController::CheckShowBtnNewBeginning() {
    checksRun.push_back("NewBeginning");
    const bool show = NewBeginningManager::CanShowButton();
    CheckTimedOffer(
        btnNewBeginning, tcdNewBeginning, show, [] { return NewBeginningManager::GetTimeCountDown(); },
        &MapButtonController::CheckShowBtnNewBeginning);
    if (show)
        if (MapButtonBase* view = btnNewBeginning.Get())
            view->SetTextRank(SaleMark(NewBeginningManager::Sale()));
}

void MapButtonController::CheckShowBtnDontGiveUp() {
    checksRun.push_back("DontGiveUp");
    const bool show = DontGiveUpManager::CanShowButton();
    CheckTimedOffer(
        btnDontGiveUp, tcdDontGiveUp, show, [] { return DontGiveUpManager::GetTimeCountDown(); },
        &MapButtonController::CheckShowBtnDontGiveUp);
    // Leaving here keeps the values of the last shown offer in data; they are replaced only while
    // the offer runs.
    if (!show) return;
    // Assigned before the view is looked up, so data is filled even without a button, and the mark
    // below is made from these same values.
    data = DontGiveUpManager::data;
    if (MapButtonBase* view = btnDontGiveUp.Get()) view->SetTextRank(SaleMark(std::to_string(data.Sale)));
}

// When the countdown ends, this method runs again through the member pointer and adds another
// "BlackFriday" entry to checksRun, so one offer can appear there several times.
void MapButtonController::CheckShowBtnBlackFriday() {
    checksRun.push_back("BlackFriday");
    CheckTimedOffer(
        btnBlackFriday, tcdBlackFriday, BlackFridayManager::CanShowButton(),
        [] { return BlackFridayManager::GetTimeCountDown(); }, &MapButtonController::CheckShowBtnBlackFriday);
}

void MapButtonController::CheckShowBtnCyberMonday() {
    checksRun.push_back("CyberMonday");
    CheckTimedOffer(
        btnCyberMonday, tcdCyberMonday, CyberMondayManager::CanShowButton(),
        [] { return CyberMondayManager::GetTimeCountDown(); }, &MapButtonController::CheckShowBtnCyberMonday);
}

void MapButtonController::CheckShowBtnFashionWeekIAP() {
    checksRun.push_back("FashionWeekIAP");
    // The fashion week's own button art comes with its bundle, which cannot be downloaded yet.
    CheckTimedOffer(
        btnFashionWeekIAP, tcdFashionWeekIAP, DataFashionWeek::CanShowButtonIAP(),
        [] { return DataFashionWeek::GetTimeCountDown(); }, &MapButtonController::CheckShowBtnFashionWeekIAP);
}

// The offer's data is read for the sale mark only after CanShowButton has said yes.
void MapButtonController::CheckShowBtnPickOneOffer() {
    checksRun.push_back("PickOneOffer");
    const bool show = PickOneOfferManager::CanShowButton();
    CheckTimedOffer(
        btnPickOneOffer, tcdPickOneOffer, show, [] { return PickOneOfferManager::GetTimeCountDown(); },
        &MapButtonController::CheckShowBtnPickOneOffer);
    if (show)
        if (MapButtonBase* view = btnPickOneOffer.Get())
            view->SetTextRank(SaleMark(std::to_string(PickOneOfferManager::data().Sale)));
}

// Visibility is all that is decided here; no countdown is started, so the button stays as it is
// until the next call of this check.
void MapButtonController::CheckShowBtnSummerKickoffPack() {
    checksRun.push_back("SummerKickoffPack");
    ShowFeature(btnSummerKickoffPack, false, SummerKickoffPackManager::CanShowButton());
}

void MapButtonController::CheckShowButtonFirstPurchase() {
    const GameConfigManager* config = GameConfigManager::Instance();
    DataModel* model = DataManager::GetDataModel();
    // The order matters: config and model are tested first, and the && chain stops before either
    // is used when null, which hides the button. Otherwise the switch must be exactly 1, the IAP
    // total must be 0 and the level must have reached the Great Deals unlock. With an unlock level
    // of 12, level 11 hides the button and level 12 shows it.
    const bool show = config && model && config->tableGameConfig.ControlFirstPurchase == 1 &&
                      model->currency.TotalBuyIAP() == 0 &&
                      GameData::OnGetLevel() >= config->tableLevelUnlockFeature.Level_unlock_GreatDeal;
    ShowFeature(btnFirstPurchase, false, show);
}

// The same kind of test as CheckShowButtonFirstPurchase, with its own switch and its own unlock
// level. The two are decided independently, so both buttons can be on at once; their taps lead to
// the same store.
void MapButtonController::CheckShowButtonFPE() {
    const GameConfigManager* config = GameConfigManager::Instance();
    DataModel* model = DataManager::GetDataModel();
    const bool show = config && model && config->tableGameConfig.ControlOnePurchaseOnly == 1 &&
                      model->currency.TotalBuyIAP() == 0 &&
                      GameData::OnGetLevel() >= config->tableLevelUnlockFeature.LevelUnlockOnePurchaseOnly;
    ShowFeature(btnFirstPurchaseNew, false, show);
    // The button has no end time to count down to, so its time display is turned off whenever the
    // button is shown.
    if (MapButtonBase* view = btnFirstPurchaseNew.Get(); view && show) view->SetActiveGoTimeCountdown(false);
}

// --- taps ---

void MapButtonController::OpenOffer(void (UIController::*opener)(UIController::LoadedCallback, std::any,
                                                                 UIController::Callback,
                                                                 UIController::Callback),
                                    const std::string& name, bool greatDeals) {
    ClickSound();
    UIController* ui = UIController::Instance();
    // Without a UI controller the tap ends here, so neither the tracking nor the happiness score
    // below records a popup that was never requested.
    if (!ui) return;
    (ui->*opener)(
        [greatDeals](PopWindowsBase* popup) {
            // Great deals tell where they were opened from only once one of their two popups is up.
            if (greatDeals && !GreatDealsController::Instance() && !MegaDealsController::Instance()) return;
            // The popup may be null or of another type; the cast then gives null and only these
            // two marks are skipped. The Great Deals flag below does not depend on the cast.
            if (auto* shown = dynamic_cast<AutoShownPopup*>(popup)) {
                shown->locationInit = "Click_ButtonMap";
                shown->typeShow = AutoPopupChain::kTypeClickOpen;
            }
            if (!greatDeals) return;
            if (DataModel* model = DataManager::GetDataModel()) model->iap.SetInt("IconNoticeGreatDeals", 1);
        },
        {}, nullptr, nullptr);
    // Stands outside the loaded callback, so the tap is reported once the opener has returned,
    // without waiting for the callback to run.
    if (ByteBrewTracking* tracking = ByteBrewTracking::Instance())
        tracking->TrackIAPPopupShow(name, static_cast<int>(TYPE_POPUP::CLICK_OPEN), "Click_ButtonMap");
    if (greatDeals)
        if (DataModel* model = DataManager::GetDataModel()) model->happiness.AddTaskScore(2, 3, 1);
}

// First purchase has no popup of its own: it opens the store at the gems. The location is
// "Click_ShopCoin" both on the store and in the tracking call, and the two must stay equal for the
// records to match.
void MapButtonController::ClickFirstPurchase() {
    ClickSound();
    if (UIController* ui = UIController::Instance())
        ui->InitUIStore([](PopWindowsBase* popup) {
            if (auto* store = dynamic_cast<StoreController*>(popup)) {
                store->locationShow = "Click_ShopCoin";
                store->typeShow = TYPE_POPUP::CLICK_OPEN;
                store->OpenStoreGems();
                store->scrolling = true;
            }
        });
    if (ByteBrewTracking* tracking = ByteBrewTracking::Instance())
        tracking->TrackIAPPopupShow("STORE_FULL", static_cast<int>(TYPE_POPUP::CLICK_OPEN), "Click_ShopCoin");
}

// Button handles are resolved once, at the time of this call. A button that is missing then gets
// no tap action, so the buttons have to be in place first.
void MapButtonController::BindOfferTaps() {
    // The listeners hold a handle instead of this, because they belong to the buttons and may be
    // called after the controller is gone. Each tests the handle before acting.
    engine::Handle<MapButtonController> self(this);
    using Opener = void (UIController::*)(UIController::LoadedCallback, std::any, UIController::Callback,
                                          UIController::Callback);
    // Builds the tap action for one offer. The name is kept as a plain pointer, which holds
    // because the callers pass string literals; a pointer into a temporary string would dangle by
    // the time of the tap.
    const auto offer = [self](Opener opener, const char* name, bool greatDeals = false) {
        return [self, opener, name, greatDeals] {
            if (MapButtonController* hud = self.Get()) hud->OpenOffer(opener, name, greatDeals);
        };
    };
    const auto bindView = [](MapButtonBase* view, std::function<void()> action) {
        if (view) view->AddListener(std::move(action));
    };
    // The piggy bank's handle gives an engine::Button and not a MapButtonBase, so it connects to
    // onClick directly instead of going through bindView.
    if (engine::Button* piggy = btnPiggyBank.Get())
        piggy->onClick.Connect(offer(&UIController::InitUIPiggyBank, "PiggyBank"));
    // The one offer bound with greatDeals set, which turns on the notice flag and the happiness
    // score in OpenOffer.
    bindView(btnGreatDeals.Get(), offer(&UIController::InitUIGreatDeals, "GreatDeals", true));
    bindView(btnNoAds.Get(), offer(&UIController::InitUINoAds, "NoAds"));
    bindView(btnSpecialOffer.Get(), offer(&UIController::InitUISpecialOffer, "SpecialOffer"));
    bindView(btnStarterPack.Get(), offer(&UIController::InitUIStarterPack, "StarterPack"));
    bindView(btnNewBeginning.Get(), offer(&UIController::InitUINewBeginning, "NewBeginning"));
    bindView(btnDontGiveUp.Get(), offer(&UIController::InitUIDontGiveUp, "DontGiveUp"));
    bindView(btnNeverGiveUp.Get(), offer(&UIController::InitUINeverGiveUp, "NeverGiveUp"));
    bindView(btnBlackFriday.Get(), offer(&UIController::InitUIBlackFriday, "BlackFriday"));
    bindView(btnCyberMonday.Get(), offer(&UIController::InitUICyberMonday, "CyberMonday"));
    // Does not fit OpenOffer: the opener takes only the loaded callback, and the popup is marked
    // through its own controller type. The location and the tracking call follow the same pattern
    // as the other offers.
    bindView(btnSummerKickoffPack.Get(), [self] {
        if (!self.Get()) return;
        ClickSound();
        if (UIController* ui = UIController::Instance())
            ui->InitUISummerKickoffPack([](PopWindowsBase* popup) {
                if (auto* summer = dynamic_cast<SummerKickoffPackController*>(popup)) {
                    summer->locationInit = "Click_ButtonMap";
                    summer->typeShow = TYPE_POPUP::CLICK_OPEN;
                }
            });
        if (ByteBrewTracking* tracking = ByteBrewTracking::Instance())
            tracking->TrackIAPPopupShow(SummerKickoffPackManager::kPopupName,
                                        static_cast<int>(TYPE_POPUP::CLICK_OPEN), "Click_ButtonMap");
    });
    bindView(btnPickOneOffer.Get(), offer(&UIController::InitUIPickOneOffer, "PickOneOffer"));
    // Opens its popup directly with empty callbacks, so nothing is written on the popup from here.
    bindView(btnFashionWeekIAP.Get(), [self] {
        if (self.Get())
            if (UIController* ui = UIController::Instance())
                ui->InitUIFashionWeekIAP(nullptr, {}, nullptr, nullptr);
    });
    // Both first purchase buttons share one action, and bindView passes over whichever is missing.
    for (MapButtonBase* view : {btnFirstPurchase.Get(), btnFirstPurchaseNew.Get()})
        bindView(view, [self] {
            if (MapButtonController* hud = self.Get()) hud->ClickFirstPurchase();
        });
}

}  // namespace game
