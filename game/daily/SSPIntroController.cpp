/*
 * Runs the season's intro popup from its countdown to the moment Play hands over to the season
 * pass. Start launches a routine that begins the map tutorial and then has the map check its
 * season pass button, while each UI update restarts the countdown. The id in countdown_ ties the
 * countdown's start, its end and the popup's destruction together.
 */
#include "game/daily/SSPIntroController.h"

#include "engine/fields/TypeRegistry.h"
#include "game/audio/AudioManager.h"
#include "game/audio/Sound.h"
#include "game/core/EventDispatcher.h"
#include "game/core/GameUtils.h"
#include "game/core/I18nExtension.h"
#include "game/core/MonoExtensions.h"
#include "game/core/SceneInstance.h"
#include "game/daily/SeasonPassManager.h"
#include "game/map/MapButtonController.h"
#include "game/map/TopbarManager.h"
#include "game/popups/LeastPopup.h"
#include "game/popups/UIController.h"
#include "game/tutorial/TutorialManage.h"

namespace game {
namespace {

SceneInstance<SSPIntroController> instance;

}  // namespace

SSPIntroController* SSPIntroController::Instance() { return instance.Get(); }

void SSPIntroController::Awake() {
    PopWindowsBase::Awake();
    if (!instance.ClaimOrDestroy(this)) return;
    LoadImgHeader();
}

void SSPIntroController::LoadImgHeader() {
    GameUtils::LoadImageHeaderPopup(lstText, imgHeader.Get(), txtHeader.Get());
}

void SSPIntroController::Start() {
    PopWindowsBase::Start();
    TopbarManager::ShowTopbarFull(true, true, true);
    MapButtonController::HideNaviOverMap();
    StartRoutine(CheckShowTutorial());
}

// Holds back until the instance slot is filled, so that the intro can be found through Instance()
// when the tutorial step begins.
engine::Routine SSPIntroController::CheckShowTutorial() {
    co_await engine::WaitUntil([] { return Instance() != nullptr; });
    if (TutorialManage* tutorial = TutorialManage::Instance())
        tutorial->InitStepTutorialMap(true, kTutorialShowType);
    if (MapButtonController* map = MapButtonController::Instance()) map->CheckShowBtnSeasonPass();
}

void SSPIntroController::InitButtonEvents() {
    PopWindowsBase::InitButtonEvents();
    if (engine::Button* play = btnPlay.Get()) play->onClick.Connect([this] { OnClickBtnPlay(); });
}

void SSPIntroController::RemoveButtonEvents() {
    PopWindowsBase::RemoveButtonEvents();
    if (engine::Button* play = btnPlay.Get()) play->onClick.Clear();
}

void SSPIntroController::UpdateUI() {
    PopWindowsBase::UpdateUI();
    SetTextCountdownTime();
}

void SSPIntroController::SetTextCountdownTime() {
    // UpdateUI may come more than once; stopping the old countdown first keeps a single one
    // running.
    StopCountdown();
    // The zero first wait shows the time without a second's delay, and the later waits are one
    // second each. Both use real time, so a paused game clock does not hold them up.
    countdown_ = MonoExtensions::InvokeRepeatingSafe(
        this, [this] { OnCountdownTime(); }, engine::WaitForSecondsRealtime(0),
        engine::WaitForSecondsRealtime(1));
}

void SSPIntroController::OnCountdownTime() {
    // A false result means there is nothing left to count, so the tick ends its own repetition.
    if (!SeasonPassManager::ShowTimeCountDown(txtTimeCountdown.Get())) StopCountdown();
}

void SSPIntroController::StopCountdown() {
    // A default id stands for no countdown. Resetting to it afterwards makes a second stop
    // harmless, as when the season ends first and the popup is destroyed later.
    if (countdown_ != engine::RoutineId{}) StopRoutine(countdown_);
    countdown_ = {};
}

void SSPIntroController::UpdateTopbar() {
    PopWindowsBase::UpdateTopbar();
    TopbarManager::UpdateTopBarState();
}

void SSPIntroController::OnClickBtnPlay() {
    ClickSound();
    // The queue goes on when the pass closes, not this one.
    std::function<void()> next = std::move(onHideCallBack);
    // Moving leaves a std::function in an unspecified state, so it is emptied here; otherwise
    // OnHide below could run the callback while the season pass still holds it.
    onHideCallBack = nullptr;
    if (UIController* opener = UIController::Instance()) opener->InitUISeasonPass(nullptr, {}, nullptr, next);
    OnHide(false);
}

void SSPIntroController::OnDestroy() {
    // The repeating lambda holds a bare this, so it has to end before the popup does.
    StopCountdown();
    PopWindowsBase::OnDestroy();
}

namespace {
// Runs during static initialisation. countdown_ is running state and is not registered.
const bool kRegistered = [] {
    RegisterPopupTypes();
    engine::TypeRegistry::Register<SSPIntroController>("SSPIntroController")
        .Base<PopWindowsBase>()
        .Field("txtHeader", &SSPIntroController::txtHeader)
        .Field("imgHeader", &SSPIntroController::imgHeader)
        .Field("lstText", &SSPIntroController::lstText)
        .Field("txtTimeCountdown", &SSPIntroController::txtTimeCountdown)
        .Field("btnPlay", &SSPIntroController::btnPlay);
    return true;
}();
}  // namespace

}  // namespace game
