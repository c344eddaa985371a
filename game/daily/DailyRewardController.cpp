/*
 * Runs the daily gift popup from tap to reward. A tap goes through RequestGift, which checks the
 * day's limit and then starts the variant's GiftRoutine, directly for the free gift or from the
 * callback of a completed ad. The routine scores the tasks, draws and counts the gift through
 * GrantGift, saves the items and opens the reward popup. The count and the end of the window live
 * in DailyRewardManager, so both variants share them, while a separate one-second routine keeps
 * the countdown text current.
 */
#include "game/daily/DailyRewardController.h"

#include "engine/core/GameObject.h"
#include "engine/fields/TypeRegistry.h"
#include "game/audio/Sound.h"
#include "game/core/EventDispatcher.h"
#include "game/core/EventManager.h"
#include "game/core/GameUtils.h"
#include "game/core/I18nExtension.h"
#include "game/core/MonoExtensions.h"
#include "game/core/SceneInstance.h"
#include "game/core/ShowObject.h"
#include "game/daily/DailyRewardManager.h"
#include "game/data/DataManager.h"
#include "game/map/MapButtonController.h"
#include "game/map/TopbarManager.h"
#include "game/popups/LeastPopup.h"
#include "game/popups/TextStyle.h"
#include "game/popups/UIController.h"
#include "game/popups/WarningController.h"
#include "game/services/ByteBrewTracking.h"
#include "game/services/MaxController.h"
#include "game/store/IAPRewardController.h"

namespace game {
namespace {

SceneInstance<DailyRewardController> firstVariant;
SceneInstance<DailyRewardNewVerController> secondVariant;

void Warn(WarningController::WARNING_TYPE type) {
    if (UIController* ui = UIController::Instance()) ui->ShowWarning(type);
}

void Score(int slot, int task) {
    if (DataModel* model = DataManager::GetDataModel()) model->happiness.AddTaskScore(slot, task, 1);
}

}  // namespace

// --- shared ---

void DailyRewardPopup::Start() {
    PopWindowsBase::Start();
    TopbarManager::ShowTopbarFull(true, true, true);
    MapButtonController::HideNaviOverMap();
    LoadMcFashions(true, 7, 0, "popup");
}

void DailyRewardPopup::InitButtonEvents() {
    PopWindowsBase::InitButtonEvents();
    if (engine::Button* watch = btnWatch.Get()) {
        // Cleared first so that a second call does not leave two handlers and ask for two gifts on
        // one tap.
        watch->onClick.Clear();
        watch->onClick.Connect([this] { OnClickBtnWatch(); });
    }
}

void DailyRewardPopup::RemoveButtonEvents() {
    PopWindowsBase::RemoveButtonEvents();
    if (engine::Button* watch = btnWatch.Get()) watch->onClick.Clear();
}

void DailyRewardPopup::UpdateUI() {
    PopWindowsBase::UpdateUI();
    // Stopping the old routine keeps a single countdown alive when the popup is refreshed again.
    // The new one ticks at once, then every second.
    StopCountdown();
    countdown_ = MonoExtensions::InvokeRepeatingSafe(
        this, [this] { OnCountdown(); }, engine::WaitForSecondsRealtime(0),
        engine::WaitForSecondsRealtime(1));
}

void DailyRewardPopup::UpdateTopbar() {
    PopWindowsBase::UpdateTopbar();
    TopbarManager::UpdateTopBarState();
}

void DailyRewardPopup::OnDisable() {
    StopCountdown();
    PopWindowsBase::OnDisable();
}

void DailyRewardPopup::OnCountdown() {
    const int left = DailyRewardManager::GetTimeCountDown();
    engine::Text* text = txtTimeCountdown.Get();
    // At 0 or below, including the -1 returned when no readable end is saved, the text turns to
    // the ended term and the routine stops itself.
    if (left > 0) {
        if (text) text->SetText(GameUtils::GetTimeStringUIMap(left));
        return;
    }
    I18nExtension::SetTextI18n(text, kEndedTerm);
    StopCountdown();
}

void DailyRewardPopup::StopCountdown() {
    if (countdown_ != engine::RoutineId{}) StopRoutine(countdown_);
    // Reset so that a later call, such as OnDisable after the countdown has ended, does not stop
    // the same id twice.
    countdown_ = {};
}

bool DailyRewardPopup::RequestGift(bool scoreWatchedAd) {
    // The day's limit holds whichever variant asks.
    if (!DailyRewardManager::CanWatchAds()) return false;
    // A count of 0 means the free gift is still there, which needs neither a connection nor an ad.
    if (DailyRewardManager::CurrentTimes() == 0) {
        StartRoutine(GiftRoutine());
        return true;
    }
    if (!GameUtils::CheckHasInternet()) {
        Warn(WarningController::WARNING_TYPE::NO_INTERNET);
        return false;
    }
    // The popup can be gone by the time the ad ends, so the callback looks it up again through the
    // handle; without it, or with the ad not completed, nothing is scored or granted.
    engine::Handle<DailyRewardPopup> self(this);
    const bool shown =
        MaxController::ShowRewardedAd(kAdPlacement, kAdLocation, [self, scoreWatchedAd](bool completed) {
            DailyRewardPopup* popup = self.Get();
            if (!completed || !popup) return;
            if (scoreWatchedAd) Score(3, 6);
            popup->StartRoutine(popup->GiftRoutine());
        });
    if (!shown) Warn(WarningController::WARNING_TYPE::NO_ADS_READY);
    return shown;
}

std::vector<GameRewardItem> DailyRewardPopup::GrantGift() {
    // The draw must come before SaveData: RandomReward takes a count of 0 as the free gift, and
    // SaveData raises the count to 1.
    std::vector<GameRewardItem> gift = DailyRewardManager::RandomReward();
    DailyRewardManager::SaveData();
    return gift;
}

// Only displays the gift, which the routines have saved by then. The callback holds its own copy,
// so it does not depend on the caller's vector.
void DailyRewardPopup::ShowRewardPopup(const std::vector<GameRewardItem>& gift) {
    if (UIController* ui = UIController::Instance())
        ui->InitUIIAPReward(
            [gift](PopWindowsBase* shown) {
                if (auto* reward = dynamic_cast<IAPRewardController*>(shown)) reward->SetReward(gift, false);
            },
            nullptr);
    ByteBrewTracking::TrackAdsRewardComplete(nullptr, kTrackLocation);
}

// --- first variant ---

DailyRewardController* DailyRewardController::Instance() { return firstVariant.Get(); }

void DailyRewardController::Awake() {
    DailyRewardPopup::Awake();
    firstVariant.ClaimOrDestroy(this);
}

void DailyRewardController::OnDestroy() {
    // ClaimOrDestroy may turn a duplicate away, and that duplicate's OnDestroy must not clear the
    // slot of the instance that holds it.
    if (firstVariant.Get() == this) firstVariant.Release(this);
    DailyRewardPopup::OnDestroy();
}

void DailyRewardController::UpdateUI() {
    DailyRewardPopup::UpdateUI();
    SetUI();
}

void DailyRewardController::SetUI() {
    const int count = DailyRewardManager::CurrentTimes();
    if (engine::Text* text = txtCount.Get())
        text->SetText(std::to_string(count) + "/" + std::to_string(DailyRewardManager::MaxTimes()));
    const bool open = DailyRewardManager::CanWatchAds();
    if (engine::Button* watch = btnWatch.Get()) {
        watch->SetInteractable(open);
        if (auto* image = watch->gameObject()->GetComponent<engine::Image>())
            image->SetSprite(open ? sprBtnGreen : sprBtnGray);
    }
    if (engine::Text* caption = txtWatch.Get())
        if (TextStyle* styled = caption->gameObject()->GetComponent<TextStyle>())
            styled->ChangeStyleText(open ? "ButtonGreen" : "ButtonGrey");
    // With a count of 0 the free group shows; from 1 on it is the ad group, even at the limit,
    // where the button is grey.
    game::Show(groupFree, count == 0);
    game::Show(groupWatch, count != 0);
}

void DailyRewardController::OnClickBtnWatch() {
    Sound(&AudioManager::PlaySoundClickBtn);
    if (engine::Button* watch = btnWatch.Get()) watch->SetInteractable(false);
    // Passes false because this variant's GiftRoutine scores the watched ad itself; true would
    // score it twice after an ad.
    RequestGift(false);
}

engine::Routine DailyRewardController::GiftRoutine() {
    co_await engine::WaitForSecondsRealtime(kGiftDelay);
    EventManager::RaiseOnCheckShowNotiEvent();
    // This variant counts the free gift as a watched ad too.
    Score(3, 6);
    Score(2, 2);
    const std::vector<GameRewardItem> gift = GrantGift();
    // Comes after GrantGift, so the text shows the new count and the button, switched off by the
    // tap, opens again only below the limit: with a limit of 5, the fourth gift gives 4/5 and an
    // open button, the fifth 5/5 and a grey one.
    SetUI();
    GameUtils::SaveListGameRewardItem(gift, kSource, TYPE_ECONOMY::ADS, kSource, true);
    ShowRewardPopup(gift);
}

// --- second variant ---

DailyRewardNewVerController* DailyRewardNewVerController::Instance() { return secondVariant.Get(); }

void DailyRewardNewVerController::Awake() {
    DailyRewardPopup::Awake();
    secondVariant.ClaimOrDestroy(this);
}

void DailyRewardNewVerController::OnDestroy() {
    if (secondVariant.Get() == this) secondVariant.Release(this);
    DailyRewardPopup::OnDestroy();
}

void DailyRewardNewVerController::OnClickBtnWatch() {
    Sound(&AudioManager::PlaySoundClickBtn);
    // True leaves the watched-ad score to the ad callback, so the free gift does not earn it here.
    RequestGift(true);
}

engine::Routine DailyRewardNewVerController::GiftRoutine() {
    co_await engine::WaitForSecondsRealtime(kGiftDelay);
    EventManager::RaiseOnCheckShowNotiEvent();
    Score(2, 2);
    const std::vector<GameRewardItem> gift = GrantGift();
    GameUtils::SaveListGameRewardItem(gift, kSource, TYPE_ECONOMY::ADS, kSource, true);
    // The items are saved before this wait, so closing the popup during it can cost the player the
    // display but not the gift.
    co_await engine::WaitForSecondsRealtime(kRewardPopupDelay);
    ShowRewardPopup(gift);
}

namespace {

// The shared fields, as members of the variant being registered.
template <class Variant, class Field>
Field Variant::*Shared(Field DailyRewardPopup::*field) {
    // Naming an inherited field through the variant still gives a pointer typed for
    // DailyRewardPopup, so the conversion has to be written out.
    return static_cast<Field Variant::*>(field);
}

const bool kRegistered = [] {
    RegisterPopupTypes();
    engine::TypeRegistry::Register<DailyRewardController>("DailyRewardController")
        .Base<PopWindowsBase>()
        .Field("txtTimeCountdown", Shared<DailyRewardController>(&DailyRewardPopup::txtTimeCountdown))
        .Field("btnWatch", Shared<DailyRewardController>(&DailyRewardPopup::btnWatch))
        .Field("txtCount", &DailyRewardController::txtCount)
        .Field("txtWatch", &DailyRewardController::txtWatch)
        .Field("groupWatch", &DailyRewardController::groupWatch)
        .Field("groupFree", &DailyRewardController::groupFree)
        .Field("objReward", &DailyRewardController::objReward)
        .Field("sprBtnGreen", &DailyRewardController::sprBtnGreen)
        .Field("sprBtnGray", &DailyRewardController::sprBtnGray);
    engine::TypeRegistry::Register<DailyRewardNewVerController>("DailyRewardNewVerController")
        .Base<PopWindowsBase>()
        .Field("txtTimeCountdown", Shared<DailyRewardNewVerController>(&DailyRewardPopup::txtTimeCountdown))
        .Field("btnWatch", Shared<DailyRewardNewVerController>(&DailyRewardPopup::btnWatch));
    return true;
}();
}  // namespace

}  // namespace game
