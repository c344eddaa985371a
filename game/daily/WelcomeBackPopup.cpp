// WelcomeBackController's popup: the event countdown and the three days.
#include "engine/core/GameObject.h"
#include "engine/fields/TypeRegistry.h"
#include "game/audio/Sound.h"
#include "game/core/GameUtils.h"
#include "game/core/MonoExtensions.h"
#include "game/core/SceneInstance.h"
#include "game/core/ShowObject.h"
#include "game/daily/WelcomeBackController.h"
#include "game/popups/LeastPopup.h"

namespace game {
namespace {

// Holds the popup that Instance hands out; Awake fills it and OnDestroy empties it.
SceneInstance<WelcomeBackController> live;

}  // namespace

WelcomeBackController* WelcomeBackController::Instance() { return live.Get(); }

void WelcomeBackController::Awake() {
    PopWindowsBase::Awake();
    // The first popup to wake keeps the slot. A second one does not replace it, and OnDestroy
    // releases the slot only for the popup that holds it.
    if (!live.Get()) live.Take(this);
    game::Show(objInfor, false);
}

void WelcomeBackController::OnDestroy() {
    if (live.Get() == this) live.Release(this);
    PopWindowsBase::OnDestroy();
}

void WelcomeBackController::InitButtonEvents() {
    PopWindowsBase::InitButtonEvents();
    if (engine::Button* info = btnInfor.Get()) {
        // Cleared first, so running InitButtonEvents again does not make one tap call ClickInfor
        // twice.
        info->onClick.Clear();
        info->onClick.Connect([this] { ClickInfor(); });
    }
}

void WelcomeBackController::UpdateUI() {
    PopWindowsBase::UpdateUI();
    // An event past its end is wiped before it is shown again.
    RunExpiries();
    // UpdateUI can run again on the same popup; without this stop, the old countdown would keep
    // ticking beside the new one.
    if (countdown_ != engine::RoutineId{}) StopRoutine(countdown_);
    countdown_ = MonoExtensions::InvokeRepeatingSafe(
        this, [this] { OnCountdown(); }, engine::WaitForSecondsRealtime(0),
        engine::WaitForSecondsRealtime(1));
    GetTimeClose();
    FillDays();
}

void WelcomeBackController::OnCountdown() {
    const long long left = GetTimeCountDown();
    // A negative result keeps the last known time. At 0 the text is left as it was, since only 1
    // second or more is written.
    if (left >= 0) remainingTime = left;
    if (remainingTime >= 1)
        if (engine::Text* text = txtTimeclose.Get())
            text->SetText(GameUtils::GetTimeStringUIMap(static_cast<int>(remainingTime)));
}

void WelcomeBackController::FillDays() {
    DataWelcomeBack* store = Store();
    if (!store) return;
    ChooseTasks();
    // A stored kind of 0 for day 1 is shown as kind 1; days 2 and 3 are passed on as ChooseTasks
    // left them.
    const int kinds[3] = {store->IDTask1() == 0 ? 1 : store->IDTask1(), store->IDTask2(), store->IDTask3()};
    for (std::size_t i = 0; i < lstTask.size() && i < 3; ++i)
        if (ItemWelcomeBackDay* day = lstTask[i].Get()) day->SetUIItem(kinds[i]);
}

void WelcomeBackController::ClickInfor() {
    Sound(&AudioManager::PlaySoundClickBtn);
    game::Show(objInfor, true);
}

namespace {
// Runs during static initialisation. C++ does not fix that order across source files, so
// RegisterPopupTypes is called here before the class is linked to its popup base.
const bool kRegistered = [] {
    RegisterPopupTypes();
    using W = WelcomeBackController;
    engine::TypeRegistry::Register<W>("WelcomeBackController")
        .Base<PopWindowsBase>()
        .Field("txtTimeclose", &W::txtTimeclose)
        .Field("lstTask", &W::lstTask)
        .Field("objInfor", &W::objInfor)
        .Field("btnInfor", &W::btnInfor);
    return true;
}();
}  // namespace

}  // namespace game
