/*
 * Drives two popups: an intro that leads into the racing event and an info popup with a picture
 * chosen by kind. Each claims a one-instance slot in Awake and gives it back in OnDestroy, and
 * Instance() reads that slot. The intro's UpdateUI sends a silent join, fills the texts and starts
 * a countdown that ends itself. OnClickBtnPlay then picks the next popup from the stored join mark
 * and the connection, and where that popup is certain it hands the hide callback on before this
 * one hides.
 */
#include "game/events/racing/EventRacingIntro.h"

#include "engine/fields/TypeRegistry.h"
#include "game/audio/Sound.h"
#include "game/core/GameUtils.h"
#include "game/core/I18nExtension.h"
#include "game/core/MonoExtensions.h"
#include "game/core/SceneInstance.h"
#include "game/core/ShowObject.h"
#include "game/events/racing/EventRacingManager.h"
#include "game/map/MapButtonController.h"
#include "game/popups/LeastPopup.h"
#include "game/popups/UIController.h"
#include "game/popups/WarningController.h"

namespace game {
namespace {

using Racing = EventRacingManager;
SceneInstance<EventRacingIntroController> intro;
SceneInstance<EventRacingInfoController> info;

// Kinds count from 1 and sprites from 0, so kind 3 takes sprites[2]. With no stored event the kind
// is 0, the index is -1 and the image keeps the sprite it had, as it does when the list is too
// short.
void SetKindPicture(engine::Image* image, const std::vector<engine::Sprite>& sprites) {
    const int index = Racing::IDEvent() - 1;
    if (!image || index < 0 || index >= static_cast<int>(sprites.size())) return;
    image->SetSprite(sprites[static_cast<std::size_t>(index)]);
    image->SetNativeSize();
}

}  // namespace

// --- Intro ---

EventRacingIntroController* EventRacingIntroController::Instance() { return intro.Get(); }

void EventRacingIntroController::Awake() {
    PopWindowsBase::Awake();
    // A second instance stops here, before any button is wired.
    if (!intro.ClaimOrDestroy(this)) return;
    if (engine::Button* play = btnPlay.Get()) {
        play->onClick.Clear();
        play->onClick.Connect([this] { OnClickBtnPlay(); });
    }
}

void EventRacingIntroController::OnDestroy() {
    // The routine's callback captures this, so it must not outlive the popup.
    if (countdown_ != engine::RoutineId{}) StopRoutine(countdown_);
    countdown_ = {};
    // A duplicate that lost the claim also passes through here; the test keeps it from releasing
    // the slot of the live popup.
    if (intro.Get() == this) intro.Release(this);
    PopWindowsBase::OnDestroy();
}

void EventRacingIntroController::UpdateUI() {
    PopWindowsBase::UpdateUI();
    if (intro.Get() != this) return;
    // UpdateUI can run again on the same popup; hiding the map navigation and loading the
    // characters belong to the first run.
    if (!shownOnce_) {
        shownOnce_ = true;
        MapButtonController::HideNaviOverMap();
        LoadMcFashions(false, 0, orderInLayer, "popup");
    }
    // With false and no action, being offline or refused stays silent here. Play reads the stored
    // join mark later and tries again if it is still unset.
    Racing::JoinGroup(false, nullptr);
    SetKindPicture(icon.Get(), lstIcon);
    // The mark lives in the record of the current event ID, so a new event starts again from 0. It
    // is set before the map is asked to check its button.
    if (Racing::FirstTimeShowIntro() == 0) {
        StartRoutine(ShowInfo());
        Racing::FirstTimeShowIntro(1);
        if (MapButtonController* map = MapButtonController::Instance()) map->CheckShowBtnEventRacing();
    }
    I18nExtension::SetTextI18n(txtHeader.Get(), "EventRacing/Event_name2");
    if (engine::Text* t = txtContent.Get())
        t->SetText(I18nExtension::GetTextI18n("EventRacing/Content" + std::to_string(Racing::IDEvent())));
    SetTextCountdownTime();
}

// Stops a running countdown first, so repeated UpdateUI calls leave one ticking. The first tick
// comes without delay, the next ones each real second, whatever the game's time scale.
void EventRacingIntroController::SetTextCountdownTime() {
    if (countdown_ != engine::RoutineId{}) StopRoutine(countdown_);
    countdown_ = MonoExtensions::InvokeRepeatingSafe(
        this, [this] { OnCountdownTime(); }, engine::WaitForSecondsRealtime(0),
        engine::WaitForSecondsRealtime(1));
}

void EventRacingIntroController::OnCountdownTime() {
    // CountTime drops fractions and gives -1 for an unreadable time. So 1.8 seconds left shows as
    // 1, while 0.8 left, a past time and a bad text all take the ended branch, which stops the
    // routine.
    const int seconds = Racing::CountTime(Racing::TimeShowTo());
    if (seconds > 0) {
        if (engine::Text* t = txtTimeCountdown.Get()) t->SetText(GameUtils::GetTimeStringUIMap(seconds));
        return;
    }
    I18nExtension::SetTextI18n(txtTimeCountdown.Get(), "IAP/Ended");
    if (countdown_ != engine::RoutineId{}) StopRoutine(countdown_);
    countdown_ = {};
}

engine::Routine EventRacingIntroController::ShowInfo() {
    co_await engine::WaitForSeconds(1);
    if (UIController* ui = UIController::Instance()) ui->InitUIEventRacingInfo();
    co_await engine::WaitForSeconds(1);
    co_await engine::WaitUntil([] { return EventRacingInfoController::Instance() == nullptr; });
    co_await engine::WaitForSeconds(1);
}

// A joined player goes straight on, an online one joins first, and an offline one gets the
// warning. All three ways end by hiding this popup.
void EventRacingIntroController::OnClickBtnPlay() {
    Sound(&AudioManager::PlaySoundClickBtn);
    UIController* ui = UIController::Instance();
    if (Racing::JoinEvent() == 1) {
        // The callback moves to the next popup, so it runs after that one closes and not when this
        // one hides. The explicit null is needed because a moved-from std::function may still hold
        // something.
        std::function<void()> next = std::move(onHideCallBack);
        onHideCallBack = nullptr;
        if (ui) ui->InitUIEventRacing(nullptr, {}, nullptr, std::move(next));
    } else if (GameUtils::CheckHasInternet()) {
        // The racing popup opens only once the join is accepted, so onHideCallBack stays with the
        // intro here. The action captures nothing from this popup, which may be gone by then, and
        // looks up the UI afresh.
        Racing::JoinGroup(true, [] {
            if (UIController* opener = UIController::Instance()) opener->InitUIEventRacing();
        });
    } else {
        std::function<void()> next = std::move(onHideCallBack);
        onHideCallBack = nullptr;
        if (ui)
            ui->InitUIWarning([next = std::move(next)](PopWindowsBase* shown) {
                if (auto* warning = dynamic_cast<WarningController*>(shown)) {
                    warning->SetTextContent(WarningController::WARNING_TYPE::NO_INTERNET, 0, "");
                    warning->onHideCallBack = next;
                } else if (next) {
                    // If the popup shown is not a warning, nothing would carry the callback, so it
                    // runs at once and the chain goes on.
                    next();
                }
            });
    }
    OnHide(true);
}

// --- Info ---

EventRacingInfoController* EventRacingInfoController::Instance() { return info.Get(); }

void EventRacingInfoController::Awake() {
    PopWindowsBase::Awake();
    if (!info.ClaimOrDestroy(this)) return;
    LoadImgHeader();
}

void EventRacingInfoController::OnDestroy() {
    // Same rule as for the intro: only the holder of the slot may clear it.
    if (info.Get() == this) info.Release(this);
    PopWindowsBase::OnDestroy();
}

void EventRacingInfoController::LoadImgHeader() {
    GameUtils::LoadImageHeaderPopup(lstText, imgHeader.Get(), txtHeader.Get());
}

void EventRacingInfoController::UpdateUI() {
    PopWindowsBase::UpdateUI();
    SetKindPicture(imgItem2.Get(), sprItem2);
}

namespace {
// The initialiser runs during static initialisation and exists for its side effect.
// RegisterPopupTypes comes before the two registrations that name PopWindowsBase as their base.
// The strings tie names to members, so renaming a member does not change its registered name.
const bool kRegistered = [] {
    RegisterPopupTypes();
    engine::TypeRegistry::Register<EventRacingIntroController>("EventRacingIntroController")
        .Base<PopWindowsBase>()
        .Field("icon", &EventRacingIntroController::icon)
        .Field("lstIcon", &EventRacingIntroController::lstIcon)
        .Field("txtHeader", &EventRacingIntroController::txtHeader)
        .Field("txtContent", &EventRacingIntroController::txtContent)
        .Field("txtTimeCountdown", &EventRacingIntroController::txtTimeCountdown)
        .Field("btnPlay", &EventRacingIntroController::btnPlay);
    engine::TypeRegistry::Register<EventRacingInfoController>("EventRacingInfoController")
        .Base<PopWindowsBase>()
        .Field("txtHeader", &EventRacingInfoController::txtHeader)
        .Field("imgHeader", &EventRacingInfoController::imgHeader)
        .Field("imgItem2", &EventRacingInfoController::imgItem2)
        .Field("lstText", &EventRacingInfoController::lstText)
        .Field("sprItem2", &EventRacingInfoController::sprItem2);
    return true;
}();
}  // namespace

}  // namespace game
