/*
 * Carries a confirmed quit from the button click to the closed popup. The racing warning may hold
 * the click up once; after that QuitGame runs a single time, guarded by confirmed_, and splits by
 * scene. The minigame scene is left at once, while a level has its shared scores cleared and its
 * pause popup destroyed before a timed routine, HeartHide or ShortHide, takes over. Both routines
 * leave the level before closing this popup, because a routine lives only as long as its popup.
 */
#include "game/levelend/QuitGameplayController.h"

#include "engine/core/GameObject.h"
#include "engine/fields/TypeRegistry.h"
#include "game/audio/AudioManager.h"
#include "game/audio/Sound.h"
#include "game/core/GameSetting.h"
#include "game/core/GameUtils.h"
#include "game/core/I18nExtension.h"
#include "game/events/racing/EventRacingManager.h"
#include "game/level/GameController.h"
#include "game/levelend/GamePauseController.h"
#include "game/levelend/RestartGameplayController.h"
#include "game/map/HeartController.h"
#include "game/minigames/PullPinGameController.h"
#include "game/popups/LeastPopup.h"
#include "game/popups/UIController.h"
#include "game/services/ByteBrewTracking.h"
#include "game/services/MyFirebaseTracking.h"
#include "game/tutorial/TutorialManage.h"

namespace game {

namespace {

void StopTutorials() {
    if (TutorialManage* tutorial = TutorialManage::Instance()) tutorial->StopOnTutorials();
}

void LeaveLevel() {
    if (GameController* driver = GameController::Instance()) driver->QuitGameplay();
}

}  // namespace

void QuitGameplayController::Awake() {
    PopWindowsBase::Awake();
    instance_.ClaimOrDestroy(this);
}

void QuitGameplayController::OnDestroy() { PopWindowsBase::OnDestroy(); }

void QuitGameplayController::InitButtonEvents() {
    PopWindowsBase::InitButtonEvents();
    // The wording follows STATE_GAME, while QuitGame picks its path by GameUtils::IsSceneMiniGame,
    // so a change to one test has to be checked against the other.
    I18nExtension::SetTextI18n(txtContent.Get(), GameSetting::STATE_GAME == StateGame::MINIGAME
                                                     ? "MiniGame/Quitgame"
                                                     : "Quit_warning");
    if (auto* b = btnCancel.Get()) b->onClick.Connect([this] { OnClickBtnCancel(); });
    if (auto* b = btnQuit.Get()) b->onClick.Connect([this] { OnClickBtnQuit(); });
}

void QuitGameplayController::RemoveButtonEvents() {
    PopWindowsBase::RemoveButtonEvents();
    for (auto* b : {btnCancel.Get(), btnQuit.Get()})
        if (b) b->onClick.Clear();
}

void QuitGameplayController::OnClickBtnCancel() {
    ClickSound();
    OnHide(false);
}

void QuitGameplayController::OnClickBtnQuit() {
    ClickSound();
    // True means the warning takes the place of this quit. isShowWarning is then set, so the next
    // click goes straight on to QuitGame.
    if (RestartGameplayController::RacingWarning(isShowWarning, TYPE_SHOW_RACING_WARNING::QUIT)) return;
    QuitGame();
}

void QuitGameplayController::QuitGame() {
    // A second call during the wait must not start another routine, which would take a second
    // heart.
    if (confirmed_) return;
    confirmed_ = true;
    if (GameUtils::IsSceneMiniGame()) {
        QuitMinigameScene();
    } else {
        // These statics outlive the level, so the points of the abandoned level have to be wiped
        // by hand.
        EventRacingManager::score = 0;
        GameSetting::pointWcbTask2 = GameSetting::pointWcbTask3 = 0;
        if (GamePauseController* pause = GamePauseController::Instance()) pause->Destroy();
        Sound(&AudioManager::PlaySoundBreakHeart);
        // Only HeartHide takes a heart; ShortHide just waits 0.1 seconds and leaves.
        if (GameUtils::IsMinigameEndless())
            StartRoutine(ShortHide());
        else
            StartRoutine(HeartHide());
        MyFirebaseTracking::TrackLevelEnd(GameSetting::Num_Levels, 2, 0);
    }
    if (UIController* opener = UIController::Instance()) opener->RemoveFormListPopup(gameObject());
}

// Close runs first, so everything after it works on statics and singletons and needs no field of
// this popup.
void QuitGameplayController::QuitMinigameScene() {
    Close();
    Sound(&AudioManager::UnPauseAllMusic, false);
    StopTutorials();
    if (UIController* opener = UIController::Instance())
        opener->CreatLoadingScene(GameSetting::CurrentSceneMap, [] {});
    if (PullPinGameController* host = PullPinGameController::Instance()) {
        engine::Destroy(host->gameObject());
        GameSetting::STATE_GAME = StateGame::MAP;
    }
    ByteBrewTracking::CustomEventTracking("QuitMiniGame",
                                          {{"Level", std::to_string(GameSetting::LevelMiniGame)},
                                           {"IDMiniGame", std::to_string(GameSetting::IDMiniGame)}});
    MyFirebaseTracking::TrackLevelEndMinigame(GameSetting::IDMiniGame, 2, 0);
}

void QuitGameplayController::Close() {
    if (!isReleased) OnHide(true);
}

// The level stays in place until the 1.6 seconds of the heart animation are over. Close has to
// stay behind the wait, since closing the popup also ends the routine.
engine::Routine QuitGameplayController::HeartHide() {
    RestartGameplayController::PlayHeart(animHeart.Get());
    if (engine::GameObject* panel = root.Get()) panel->SetActive(false);
    co_await engine::WaitForSeconds(kHeartTime);
    LeaveLevel();
    HeartController::MinusHeart(true);
    StopTutorials();
    Close();
}

engine::Routine QuitGameplayController::ShortHide() {
    if (engine::GameObject* panel = root.Get()) panel->SetActive(false);
    co_await engine::WaitForSeconds(kShortDelay);
    LeaveLevel();
    StopTutorials();
    Close();
}

namespace {
// Runs during static initialization. RegisterPopupTypes is called first because the order in which
// source files initialize is not fixed, and the entry below names PopWindowsBase as its base.
const bool kRegistered = [] {
    RegisterPopupTypes();
    engine::TypeRegistry::Register<QuitGameplayController>("QuitGameplayController")
        .Base<PopWindowsBase>()
        .Field("btnCancel", &QuitGameplayController::btnCancel)
        .Field("btnQuit", &QuitGameplayController::btnQuit)
        .Field("animHeart", &QuitGameplayController::animHeart)
        .Field("txtContent", &QuitGameplayController::txtContent);
    return true;
}();
}  // namespace

}  // namespace game
