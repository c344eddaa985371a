/*
 * Draws the offer's title and free button, ticks the season's remaining time and turns taps into
 * claims or purchases. The free button is wired here, while the pack cells call OnClickBuyPack; a
 * successful claim or purchase hands onHideCallBack to the reward popup and closes this one.
 * Purchase state is not kept here but read from SummerKickoffPackManager at each draw, so SetUI
 * can be repeated.
 */
#include "game/daily/SummerKickoffPackController.h"

#include "engine/fields/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "game/audio/Sound.h"
#include "game/core/EventDispatcher.h"
#include "game/core/GameUtils.h"
#include "game/core/I18nExtension.h"
#include "game/core/MonoExtensions.h"
#include "game/core/SceneInstance.h"
#include "game/core/ShowObject.h"
#include "game/daily/SeasonPassManager.h"
#include "game/daily/SeasonPassPurchase.h"
#include "game/daily/SummerKickoffPackManager.h"
#include "game/map/MapButtonController.h"
#include "game/map/TopbarManager.h"
#include "game/popups/LeastPopup.h"

namespace game {
namespace {

SceneInstance<SummerKickoffPackController> instance;

}  // namespace

SummerKickoffPackController* SummerKickoffPackController::Instance() { return instance.Get(); }

void SummerKickoffPackController::Awake() {
    PopWindowsBase::Awake();
    instance.ClaimOrDestroy(this);
}

void SummerKickoffPackController::Start() {
    PopWindowsBase::Start();
    TopbarManager::ShowTopbarFull(true, true, true);
    MapButtonController::HideNaviOverMap();
}

void SummerKickoffPackController::InitButtonEvents() {
    PopWindowsBase::InitButtonEvents();
    if (engine::Button* b = btnFree.Get()) b->onClick.Connect([this] { OnClickBtnFree(); });
}

void SummerKickoffPackController::RemoveButtonEvents() {
    PopWindowsBase::RemoveButtonEvents();
    if (engine::Button* b = btnFree.Get()) b->onClick.Clear();
}

void SummerKickoffPackController::UpdateTopbar() {
    PopWindowsBase::UpdateTopbar();
    TopbarManager::UpdateTopBarState();
}

void SummerKickoffPackController::UpdateUI() {
    PopWindowsBase::UpdateUI();
    SetUI();
    SetTextCountdownTime();
}

void SummerKickoffPackController::SetUI() {
    // The title comes from the first pack's Name: a Name of "Sun" looks up the term "IAP/Sun".
    I18nExtension::SetTextI18n(txtHeader.Get(), "IAP/" + SummerKickoffPackManager::dataPack1().Name);
    // The outfit is given once a season: after that the button stays off.
    const bool free = SummerKickoffPackManager::IsPurchased(1) && SummerKickoffPackManager::IsPurchased(2) &&
                      !SummerKickoffPackManager::FreeClaimed();
    if (engine::Button* button = btnFree.Get()) {
        // OnClickBtnFree hides the button after a claim, so each redraw shows it again before
        // setting whether it takes taps.
        game::Show(button, true);
        button->SetInteractable(free);
        if (auto* image = button->gameObject()->GetComponent<engine::Image>()) image->raycastTarget = free;
    }
    if (engine::ClipAnimation* clips = animBtnFree.Get()) {
        // The clip is looked up first, so an animation without it is stopped instead of being told
        // to play a clip it lacks.
        if (free && clips->GetClip(kFreeClip))
            clips->Play(kFreeClip);
        else
            clips->Stop();
    }
}

void SummerKickoffPackController::SetTextCountdownTime() {
    // UpdateUI may run again while a countdown is ticking; without this stop the old routine's id
    // would be overwritten and two routines would tick side by side.
    StopCountdown();
    countdown_ = MonoExtensions::InvokeRepeatingSafe(
        this, [this] { OnCountdownTime(); }, engine::WaitForSecondsRealtime(0),
        engine::WaitForSecondsRealtime(1));
}

void SummerKickoffPackController::OnCountdownTime() {
    // A false return means there is nothing more to count, and the routine ends itself from inside
    // its own tick.
    if (!SeasonPassManager::ShowTimeCountDown(txtTimeCountdown.Get())) StopCountdown();
}

void SummerKickoffPackController::StopCountdown() {
    if (countdown_ != engine::RoutineId{}) StopRoutine(countdown_);
    // Clearing the id lets StopCountdown be called again, as OnDestroy does, without stopping the
    // same routine twice.
    countdown_ = {};
}

void SummerKickoffPackController::OnClickBtnFree() {
    Sound(&AudioManager::PlaySoundClickBtn);
    // ClaimFree checks, grants and records in one call, so the outfit is already saved when the
    // reward popup opens. An empty list means nothing was given, and the redraw brings the button
    // back in line with the stored state.
    const std::vector<GameRewardItem> parts = SummerKickoffPackManager::ClaimFree();
    if (parts.empty()) {
        SetUI();
        return;
    }
    game::Show(btnFree, false);
    std::function<void()> hide = std::move(onHideCallBack);
    // A moved-from std::function has no specified content. Emptying it makes sure that the OnHide
    // below cannot run the callback which now belongs to the reward popup.
    onHideCallBack = nullptr;
    SeasonPassPurchase::ShowRewards(parts, std::move(hide));
    OnHide(false);
}

// The purchase callback may run after this call has returned, when the popup or the cell that owns
// data may be gone. It therefore captures a handle instead of this, and its own copies of the pack
// number, popup type and bundle.
void SummerKickoffPackController::OnClickBuyPack(int idPack, const StoreItemData& data) {
    engine::Handle<SummerKickoffPackController> self(this);
    const TYPE_POPUP type = typeShow;
    const std::string bundle = data.Bundle;
    SeasonPassPurchase::Buy(SummerKickoffPackManager::kPopupName, data, type, [self, idPack, type, bundle] {
        SummerKickoffPackController* popup = self.Get();
        std::function<void()> hide;
        // With the popup gone, hide stays empty and the pack is still delivered, since the player
        // has paid.
        if (popup) {
            hide = std::move(popup->onHideCallBack);
            popup->onHideCallBack = nullptr;
        }
        SummerKickoffPackManager::SetPurchased(idPack, std::move(hide));
        SeasonPassPurchase::ReportSuccess(SummerKickoffPackManager::kPopupName, type, bundle);
        // The handle is read again because delivering and reporting run other code, during which
        // the popup may have been destroyed.
        if ((popup = self.Get())) popup->OnHide(false);
    });
}

void SummerKickoffPackController::OnDestroy() {
    StopCountdown();
    // A duplicate turned away in Awake also ends up here; the Holds test keeps it from releasing
    // the live popup's claim.
    if (instance.Holds(this)) instance.Release(this);
    PopWindowsBase::OnDestroy();
}

namespace {
const bool kRegistered = [] {
    // C++ does not fix the order in which source files run their static initialisers, so the popup
    // base types are registered here before Base names PopWindowsBase.
    RegisterPopupTypes();
    engine::TypeRegistry::Register<SummerKickoffPackController>("SummerKickoffPackController")
        .Base<PopWindowsBase>()
        .Field("locationInit", &SummerKickoffPackController::locationInit)
        .Field("txtHeader", &SummerKickoffPackController::txtHeader)
        .Field("txtTimeCountdown", &SummerKickoffPackController::txtTimeCountdown)
        .Field("btnFree", &SummerKickoffPackController::btnFree)
        .Field("animBtnFree", &SummerKickoffPackController::animBtnFree)
        .Field("goLock", &SummerKickoffPackController::goLock);
    return true;
}();
}  // namespace

}  // namespace game
