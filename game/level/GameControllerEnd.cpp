// The level driver's end: the score against the goal, rescue or loss, the wait for leaving doctors
// and queued patients before the win popup, the lose popup's passes, teardown and the way out.
#include <cmath>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/Prefs.h"
#include "game/audio/AudioManager.h"
#include "game/audio/Sound.h"
#include "game/core/GameConfigManager.h"
#include "game/core/GameSetting.h"
#include "game/core/GameUtils.h"
#include "game/core/HospitalTraits.h"
#include "game/data/DataManager.h"
#include "game/level/GameController.h"
#include "game/level/UIGameplay.h"
#include "game/levelend/GameLoseController.h"
#include "game/levelend/GamePauseController.h"
#include "game/levelend/NeedMoreController.h"
#include "game/map/HeartController.h"
#include "game/popups/UIController.h"
#include "game/services/MaxController.h"
#include "game/startup/DownloadBundle.h"
#include "game/tutorial/TutorialManage.h"

namespace game {

namespace {

// Returns null while no config manager exists. The UseCondition methods and UseNeedMore then pass
// 0 as the unlock level instead of reading a table row.
const TableDontGiveUp* Rescues() {
    const GameConfigManager* config = GameConfigManager::Instance();
    return config ? &config->tableDontGiveUp : nullptr;
}

// Names the levels whose loss costs a heart: InitGameLose takes one only when this is true.
bool LivesLevel() { return GameUtils::IsLevelNormal() || GameUtils::IsEndLess(); }

void HideBoosterGroup() {
    if (UIGameplay* hud = UIGameplay::Instance())
        if (engine::GameObject* group = hud->objBoost.Get()) group->SetActive(false);
}

}  // namespace

// GameSetting::Type picks the counter that is measured against the goal: 3 reads the smiles, 2 the
// _CusFinishOrder count and 1 the coins. An unknown type scores 0, so it can never reach a
// positive goal.
int GameController::ScoreOfGoalType() {
    switch (GameSetting::Type) {
        case 3:
            return GameSetting::totalSmile;
        case 2:
            return GameSetting::_CusFinishOrder;
        case 1:
            return GameSetting::_CoinCusFinish;
        default:
            return 0;
    }
}

// With ControlObjDifficult at 1 the goal is GoalLevel, the one of the chosen difficulty. With
// another value, or without a config manager, it is Goal1. EndSequence compares the score with
// this result.
int GameController::GoalInForce() {
    const GameConfigManager* config = GameConfigManager::Instance();
    const bool byDifficulty = config && config->tableGameConfig.ControlObjDifficult == 1;
    return byDifficulty ? GameSetting::GoalLevel : GameSetting::Goal1;
}

// Entry to the normal end of a level. ending_ is set before anything else, and OnUserTap takes
// away a hint hand that is still on screen, before EndSequence starts to decide between win and
// shortfall.
void GameController::LoadAnimEndGame(bool isCheckAniGameWin) {
    ending_ = true;
    if (auto* nurse = _NurseMovement.Get()) nurse->AniEndGame();
    if (auto* doctors = _DoctorController.Get()) doctors->LoadDoctorEndGame();
    OnUserTap();
    StartRoutine(EndSequence(isCheckAniGameWin));
}

// Decides the result once, at the start, while isPauseGame is on. A shortfall leaves through
// UseNeedMore or a tutorial and returns with isPauseGame still set; a win clears it, plays out the
// waits and ends in InitGameWin.
engine::Routine GameController::EndSequence(bool isCheckAniGameWin) {
    GameSetting::isPauseGame = true;
    // An endless minigame that reached its last time goal has won, whatever its counter says.
    const bool won = ScoreOfGoalType() >= GoalInForce() || (GameSetting::Mode == 6 && isCheckAniGameWin);
    // Reaching the goal exactly is enough: with a goal of 100, a score of 100 wins and 99 falls
    // short, unless Mode is 6 and isCheckAniGameWin is true.
    if (!won) {
        struct Shortfall {
            const char* tutorialDone;
            int sequence;
        };
        const int mode = GameSetting::Mode;
        // Only modes 0 and 1 have a shortfall tutorial below. UseNeedMore turns a shortfall in any
        // other mode straight into a loss.
        if (mode != 0 && mode != 1) {
            UseNeedMore(false);
            co_return;
        }
        const Shortfall s = mode == 1 ? Shortfall{"NeedMoreTime", 21} : Shortfall{"NeedMoreCus", 20};
        TutorialManage* tutorial = TutorialManage::Instance();
        // When the tutorial was already seen, or no manager exists to play it, the player gets one
        // second before UseNeedMore pauses the game. Otherwise the game is paused here first, and
        // the callback passes true so that UseNeedMore does not pause it again.
        if (TutorialManage::HasTutorial(s.tutorialDone) || !tutorial) {
            co_await engine::WaitForSeconds(1.f);
            UseNeedMore(false);
        } else {
            PauseGame();
            // The tutorial can finish after the driver is gone, so the callback holds a handle and
            // does nothing once that no longer resolves.
            engine::Handle<GameController> self(this);
            tutorial->InitStepTutorialMap(false, s.sequence, [self] {
                if (GameController* driver = self.Get()) driver->UseNeedMore(true);
            });
        }
        co_return;
    }
    // From here the level counts as ended but not as paused, and this stays so through the waits
    // below.
    GameSetting::isPauseGame = false;
    GameSetting::isEndGame = true;
    if (auto* devices = _DevicesController.Get()) devices->DestroyObjCleanBeds();
    if (auto* nurse = _NurseMovement.Get()) {
        nurse->AniWin();
        nurse->HideTray();
    }
    // The delay depends on both the flag and the mode. With the flag set it is 1 second in Mode 1
    // and nothing elsewhere; without it, 0.8 seconds, plus another second in Mode 1, so 1.8 in
    // all.
    if (isCheckAniGameWin) {
        if (GameSetting::Mode == 1) co_await engine::WaitForSeconds(1.f);
    } else {
        co_await engine::WaitForSeconds(0.8f);
        // The nurse is looked up again because the object found before the wait may be gone by
        // now.
        if (auto* nurse = _NurseMovement.Get()) nurse->AniWin();
        if (GameSetting::Mode == 1) co_await engine::WaitForSeconds(1.f);
    }
    // Both waits look their controller up at each check, and a missing controller ends the wait,
    // so the win popup is not held back for good by something that no longer exists.
    co_await engine::WaitWhile([this] {
        auto* doctors = _DoctorController.Get();
        return doctors && doctors->CheckHaveDoctorLeaving();
    });
    co_await engine::WaitUntil([this] {
        auto* cus = _CusController.Get();
        return !cus || cus->HaveCusWaitInBar();
    });
    InitGameWin();
}

// Shared last step of a normal win, an ad pass, a skipped loss and the win cheat. It only stages
// the win: score, collected keys and isEndGame must already be right when it is called.
void GameController::InitGameWin() {
    ENGINE_LOG_INFO("Level", "level {} won", GameSetting::Num_Levels);
    HideBoosterGroup();
    if (auto* devices = _DevicesController.Get()) devices->RestartDevices();
    if (auto* nurse = _NurseMovement.Get()) nurse->AniEndGame();
    if (auto* doctors = _DoctorController.Get()) doctors->AniGameWin();
    if (UIController* opener = UIController::Instance()) opener->InitUIGameWin();
}

// A first loss, as opposed to a popup that comes back after an ad. The reopen flag is cleared
// before the popup opens, and the heart is taken here and not in OpenLosePopup.
void GameController::InitGameLose() {
    ENGINE_LOG_INFO("Level", "level {} lost", GameSetting::Num_Levels);
    GameLoseController::isReopenAfterAds = false;
    OpenLosePopup();
    if (LivesLevel()) HeartController::MinusHeart(true);
}

// Shows the loss without touching hearts or the reopen flag, so AfterAdPass can bring the popup
// back after a failed ad without charging a second heart.
void GameController::OpenLosePopup() {
    if (auto* devices = _DevicesController.Get()) devices->RestartDevices();
    if (UIController* opener = UIController::Instance()) opener->InitUIGameLose();
    if (auto* nurse = _NurseMovement.Get()) nurse->AniLose();
    if (auto* doctors = _DoctorController.Get()) doctors->AniGameLose();
}

// Marks the level as ending and offers the PATIENCE rescue if its level is unlocked. isTut set to
// true skips the pause, as in UseNeedMore.
void GameController::UseConditionCusOut(bool isTut) {
    ending_ = true;
    if (!isTut) PauseGame();
    const TableDontGiveUp* rescues = Rescues();
    CheckDontGiveUp(rescues ? rescues->Patient.LevelUnlock : 0, DGU_TYPE::PATIENCE);
}

// Takes the same route as UseConditionCusOut, but with the unlock level of the NSC row and the NSC
// rescue type.
void GameController::UseConditionCusTrash(bool isTut) {
    ending_ = true;
    if (!isTut) PauseGame();
    const TableDontGiveUp* rescues = Rescues();
    CheckDontGiveUp(rescues ? rescues->NSC.LevelUnlock : 0, DGU_TYPE::NSC);
}

// Does not set ending_ itself, since LoadAnimEndGame has done so before EndSequence gets here.
// Mode 1 uses the NMT row and Mode 0 the NMC row.
void GameController::UseNeedMore(bool isTut) {
    if (!isTut) PauseGame();
    const TableDontGiveUp* rescues = Rescues();
    if (GameSetting::Mode == 1) {
        CheckDontGiveUp(rescues ? rescues->NMT.LevelUnlock : 0, DGU_TYPE::NMT);
    } else if (GameSetting::Mode == 0) {
        CheckDontGiveUp(rescues ? rescues->NMC.LevelUnlock : 0, DGU_TYPE::NMC);
    } else {
        // No rescue exists for the other modes: a short level is lost, never left paused.
        GameSetting::isEndGame = true;
        InitGameLose();
    }
}

// Either offers the rescue or loses the level at once. isEndGame is set only on the losing branch,
// so the level is not marked as ended while the player can still be rescued.
void GameController::CheckDontGiveUp(int LevelUnlock, DGU_TYPE type) {
    if (GameUtils::CheckUnlockFeature(LevelUnlock)) {
        ShowDontGiveUp(type);
        return;
    }
    GameSetting::isEndGame = true;
    InitGameLose();
}

void GameController::ShowDontGiveUp(DGU_TYPE type) {
    UIController* opener = UIController::Instance();
    if (!opener) return;
    // The type is captured by value, so it stays valid even if the popup is handed over after this
    // method has returned. The cast leaves a popup of another class untouched.
    opener->InitUINeedMore([type](PopWindowsBase* popup) {
        Sound(&AudioManager::Sound_Not_Condition);
        if (auto* rescue = dynamic_cast<NeedMoreController*>(popup)) rescue->SetData(type);
    });
}

void GameController::WatchAdsSkipLevel() {
    // The life goes back only with a completed ad, so a failed ad leaves the loss exactly as it was.
    engine::Handle<GameController> self(this);
    MaxController::ShowRewardedAd("GameLoseAdsPassLevel", "Click_BtnWatchAdsPassLevel_GameLose",
                                  [self](bool completed) {
                                      // The ad may finish after the driver was destroyed, hence
                                      // the handle. The outcome is passed to a routine, so the
                                      // popup work waits for the end of a frame instead of running
                                      // inside the ad callback.
                                      if (GameController* driver = self.Get())
                                          driver->StartRoutine(driver->AfterAdPass(completed));
                                  });
}

// A failed ad reopens the lose popup and changes nothing else. A completed one returns a heart,
// counts the pass, replaces the coins, clears the keys and then goes through the ordinary win.
engine::Routine GameController::AfterAdPass(bool completed) {
    co_await engine::EndOfFrame();
    if (!completed) {
        // InitGameLose sets this to false, so true tells a reopened popup from a fresh loss. It
        // has to be set before the popup opens.
        GameLoseController::isReopenAfterAds = true;
        OpenLosePopup();
        co_return;
    }
    HeartController::AddHeart(1, true);
    if (DataModel* model = DataManager::GetDataModel()) {
        // A count that was never stored reads as 0, so the first pass stores 1. The second key is
        // a plain flag that stays at 1.
        model->common.SetInt(kCountWatchAdsPassLeve, model->common.GetInt(kCountWatchAdsPassLeve, 0) + 1);
        model->common.SetInt(kWatchAdsPassLeve, 1);
    }
    // Coins become the whole part of MoreAdsCoinEarning, so 12.7 gives 12. An endless run keeps
    // the coins it has earned.
    if (!GameUtils::IsEndLess())
        GameSetting::_CoinCusFinish = static_cast<int>(std::trunc(GameSetting::MoreAdsCoinEarning));
    GameSetting::collectedKey = 0;
    InitGameWin();
}

// Turns a loss into a win without an ad. It follows the completed branch of AfterAdPass, but takes
// one off kSkipLoseCount instead of counting a watched ad.
void GameController::SkipLose() {
    HeartController::AddHeart(1, true);
    engine::Handle<GameController> self(this);
    // The handle is a parameter, not a capture, because this lambda is a coroutine. It resumes
    // after SkipLose has returned and the closure is gone; parameters are kept in the coroutine's
    // own frame, captures are not.
    auto pass = [](engine::Handle<GameController> owner) -> engine::Routine {
        co_await engine::EndOfFrame();
        GameController* driver = owner.Get();
        if (!driver) co_return;
        if (DataModel* model = DataManager::GetDataModel())
            model->common.SetInt(kSkipLoseCount, model->common.GetInt(kSkipLoseCount, 0) - 1);
        if (!GameUtils::IsEndLess())
            GameSetting::_CoinCusFinish = static_cast<int>(std::trunc(GameSetting::MoreAdsCoinEarning));
        GameSetting::collectedKey = 0;
        driver->InitGameWin();
    };
    StartRoutine(pass(self));
}

// Tears the level down rather than starting a new one: the actors are reset first, then the HUD,
// the pause popup and finally the driver's own object are destroyed.
void GameController::RestartGameplay() {
    Sound(&AudioManager::UnPauseAllMusic, false);
    if (auto* nurse = _NurseController.Get()) nurse->RestartNurse();
    if (auto* doctors = _DoctorController.Get()) doctors->RestartDoctor();
    if (auto* cus = _CusController.Get()) cus->RestartCus();
    if (auto* devices = _DevicesController.Get()) devices->RestartDevices();
    // These flags live in GameSetting and outlast the driver, so without the reset a rescue or
    // booster used in this run would still count as used in the next.
    GameSetting::watchedAdsClose = GameSetting::watchedAdsPatience = false;
    GameSetting::watchedAdsNMC = GameSetting::watchedAdsNMT = GameSetting::watchedAdsNSC = false;
    if (UIGameplay* hud = UIGameplay::Instance()) engine::Destroy(hud->gameObject());
    if (GamePauseController* pause = GamePauseController::Instance()) engine::Destroy(pause->gameObject());
    GameSetting::isUsingRocket = GameSetting::isUsingDoctorSkill = false;
    GameSetting::isUsingDoubleRevenue = GameSetting::isUsingSuperMachine = false;
    engine::Destroy(gameObject());
}

// Tutorials are stopped while the level still stands, before RestartGameplay tears it down. Only
// then is the scene chosen: an endless minigame leaves by its own route, any other level goes to
// the map with onMap.
void GameController::QuitGameplay(std::function<void()> onMap) {
    Sound(&AudioManager::UnPauseAllMusic, false);
    if (TutorialManage* tutorial = TutorialManage::Instance()) tutorial->StopOnTutorials();
    Load();
    RestartGameplay();
    GameSetting::IsEndLess = false;
    // RestartGameplay has already destroyed the driver's object, so the code from here on works
    // with GameSetting, the opener and onMap, and reads none of the driver's fields.
    if (GameSetting::isMiniEndLess) {
        LeaveMinigameEndless();
        return;
    }
    if (GameSetting::isEmergencyRush) GameSetting::isEmergencyRush = false;
    if (UIController* opener = UIController::Instance()) opener->CreatLoadingSceneMap(0, std::move(onMap));
}

// Returns the player to the map of the hospital in IDMiniGameHosEndLess. For id 3 the download key
// is DownloadBundleHos3, the bundle hos3 and the scene MapHos3.
void GameController::LeaveMinigameEndless() {
    GameSetting::isMiniEndLess = false;
    UIController* opener = UIController::Instance();
    const int id = GameSetting::IDMiniGameHosEndLess;
    // The bundle matters only when the player changes to another hospital that is bundled. For the
    // current hospital the check is skipped.
    if (id != GameSetting::IDHospital() && HospitalTraits::IsBundled(id)) {
        if (!engine::Prefs::HasKey("DownloadBundleHos" + std::to_string(id))) {
            // That hospital's content is not here: back to the map of the hospital the player is in.
            engine::Log::Warning("Level", "hospital " + std::to_string(id) + " not downloaded");
            if (opener) opener->CreatLoadingSceneMap(0, nullptr);
            return;
        }
        GameSetting::assetBundleHos = DownloadBundle::LoadBundle("hos" + std::to_string(id));
    }
    // The current hospital changes only after the download check, so a missing bundle leaves the
    // player's hospital and scene name as they were.
    GameSetting::IDHospital(id);
    GameSetting::CurrentSceneMap = "MapHos" + std::to_string(id);
    if (opener)
        opener->CreatLoadingScene(
            GameSetting::CurrentSceneMap, [] {}, true, false);
}

// Jumps to the win without EndSequence's comparison and waits. It therefore sets isEndGame itself
// and, for types 1 and 2, lifts the counter to Goal1.
void GameController::CheatGamewin() {
    HideBoosterGroup();
    GameSetting::isEndGame = true;
    if (GameSetting::Type == 2) GameSetting::_CusFinishOrder = GameSetting::Goal1;
    if (GameSetting::Type == 1) GameSetting::_CoinCusFinish = GameSetting::Goal1;
    GameSetting::collectedKey = 2;
    if (auto* nurse = _NurseMovement.Get()) nurse->AniEndGame();
    if (auto* doctors = _DoctorController.Get()) doctors->LoadDoctorEndGame();
    if (auto* cus = _CusController.Get()) cus->SaveNewPatients();
    InitGameWin();
}

// Skips the rescue offer and goes straight to InitGameLose, so a heart is still taken on levels
// that cost one.
void GameController::CheatGamelose() {
    HideBoosterGroup();
    GameSetting::isEndGame = true;
    if (auto* nurse = _NurseController.Get()) nurse->NursePause();
    InitGameLose();
}

}  // namespace game
