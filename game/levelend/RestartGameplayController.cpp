/*
 * Turns a confirmed restart into a torn down and rebuilt level, and lends its racing warning and
 * heart animation to the quit popup. OnClickBtnRestart either opens the warning or sets
 * confirmed_, clears the shared scores and picks one of three exits. The two timed exits ask the
 * GameController to restart, wait until its instance is gone, and only then read tables, build the
 * hospital and open the next screen. That order matters because the old and new level share the
 * same statics. Failed table reads lead to the map instead of a replay.
 */
#include "game/levelend/RestartGameplayController.h"

#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/fields/TypeRegistry.h"
#include "game/audio/AudioManager.h"
#include "game/audio/Sound.h"
#include "game/core/ConnectDB.h"
#include "game/core/GameConfigManager.h"
#include "game/core/GameSetting.h"
#include "game/core/GameUtils.h"
#include "game/events/racing/EventRacingManager.h"
#include "game/events/racing/EventRacingWarning.h"
#include "game/level/GameController.h"
#include "game/level/ManagerHospital.h"
#include "game/levelend/GamePauseController.h"
#include "game/map/HeartController.h"
#include "game/map/MapButtonController.h"
#include "game/popups/LeastPopup.h"
#include "game/popups/UIController.h"
#include "game/tutorial/TutorialManage.h"
#include "game/upgrade/GameData.h"

namespace game {

namespace {

void StopTutorials() {
    if (TutorialManage* tutorial = TutorialManage::Instance()) tutorial->StopOnTutorials();
}

void ClearBoosterFlags() {
    GameSetting::isUsingRocket = GameSetting::isUsingSuperMachine = false;
    GameSetting::isUsingDoubleRevenue = GameSetting::isUsingDoctorSkill = false;
}

// Without a config the answer is 0, so a level of 0 or more never counts as below the unlock and
// NormalHide moves on to its other screens.
int UpgradeUnlockLevel() {
    const GameConfigManager* config = GameConfigManager::Instance();
    return config ? config->tableLevelUnlockFeature.Level_unlock_Upgrade : 0;
}

}  // namespace

// The caller's own flag comes in by reference, so each popup warns once for itself. With a race on
// and a score of 0 the answer is false; with a score of 3 the first call sets the flag and returns
// true, and the second returns false so that the caller goes ahead.
bool RestartGameplayController::RacingWarning(bool& isShowWarning, TYPE_SHOW_RACING_WARNING type) {
    if (!EventRacingManager::CanPlayEvent() || EventRacingManager::score < 1 || isShowWarning) return false;
    isShowWarning = true;
    if (UIController* opener = UIController::Instance())
        opener->InitUIWarningEventRacing([type](PopWindowsBase* popup) {
            // The kind is captured by value because the popup may be handed over after
            // RacingWarning has returned.
            if (auto* warning = dynamic_cast<EventRacingWarning*>(popup)) warning->typeWarning = type;
        });
    return true;
}

void RestartGameplayController::PlayHeart(engine::SkeletonGraphic* heart) {
    if (!heart) return;
    heart->gameObject()->SetActive(true);
    PlaySkeletonGraphic(heart, kHeartClip, false);
}

void RestartGameplayController::Awake() {
    PopWindowsBase::Awake();
    instance_.ClaimOrDestroy(this);
}

void RestartGameplayController::OnDestroy() { PopWindowsBase::OnDestroy(); }

void RestartGameplayController::InitButtonEvents() {
    PopWindowsBase::InitButtonEvents();
    if (auto* b = btnCancel.Get()) b->onClick.Connect([this] { OnClickBtnCancel(); });
    if (auto* b = btnRetry.Get()) b->onClick.Connect([this] { OnClickBtnRestart(); });
}

void RestartGameplayController::RemoveButtonEvents() {
    PopWindowsBase::RemoveButtonEvents();
    for (auto* b : {btnCancel.Get(), btnRetry.Get()})
        if (b) b->onClick.Clear();
}

void RestartGameplayController::OnClickBtnCancel() {
    ClickSound();
    OnHide(false);
}

void RestartGameplayController::LoadGroup() {
    GameSetting::List_ID_OrderCheckUp.clear();
    GameSetting::Group1.clear();
    GameSetting::Group2.clear();
    GameSetting::Group3.clear();
    GameSetting::List_ID_OrderMedicineStore.clear();
}

void RestartGameplayController::OnClickBtnRestart() {
    // The panel is hidden once confirmed; the racing warning's close may still call again.
    if (confirmed_) return;
    ClickSound();
    // Has to run before the score is zeroed below, since a score under 1 gives no warning.
    const bool warned = RacingWarning(isShowWarning, TYPE_SHOW_RACING_WARNING::RESTART);
    if (!warned) {
        confirmed_ = true;
        GameSetting::pointWcbTask2 = GameSetting::pointWcbTask3 = 0;
        EventRacingManager::score = 0;
        Sound(&AudioManager::PlaySoundBreakHeart);
        if (GamePauseController* pause = GamePauseController::Instance()) pause->Destroy();
        // The endless minigame is rebuilt after a second, and the emergency rush is quit on the
        // spot without a replay. Only the last way, NormalHide, takes a heart.
        if (GameUtils::IsMinigameEndless()) {
            StartRoutine(MinigameHide());
        } else if (GameUtils::IsEventEmergencyRush()) {
            if (GameController* driver = GameController::Instance()) driver->QuitGameplay();
            Close();
        } else {
            StartRoutine(NormalHide());
        }
    }
    if (UIController* opener = UIController::Instance()) opener->RemoveFormListPopup(gameObject());
    // A warning the player may still cancel leaves the armed boosters alone.
    if (!warned) ClearBoosterFlags();
}

void RestartGameplayController::HidePanel() {
    if (engine::GameObject* panel = root.Get()) panel->SetActive(false);
}

void RestartGameplayController::Close() {
    if (!isReleased) OnHide(true);
}

// Num_Levels is set before the tables are read and stays set when reading fails; the key count,
// the order lists and the hospital are then left as they were.
bool RestartGameplayController::ReloadLevel() {
    const int level = GameData::OnGetLevel();
    GameSetting::Num_Levels = level;
    try {
        ConnectDB::LoadInfoLevel(level);
        ConnectDB::LoadInfoItem(GameSetting::IDHospital());
        ConnectDB::LoadInfoDoctor(GameSetting::IDHospital());
    } catch (const std::exception& e) {
        engine::Log::Error("LevelEnd", std::string("restart cannot reload the level: ") + e.what());
        return false;
    }
    GameSetting::collectedKey = 0;
    // Level 1 starts with isPlayGame off and Goal1 as its goal; from level 2 on this step changes
    // neither.
    if (level <= 1) {
        GameSetting::isPlayGame = false;
        GameSetting::GoalLevel = GameSetting::Goal1;
    }
    // Must come before InsHos: the devices refill these lists while the hospital is built, and
    // clearing them afterwards would wipe the new entries.
    LoadGroup();
    if (ManagerHospital* hospitals = ManagerHospital::Instance()) hospitals->InsHos();
    return true;
}

// Hearts are checked before one is taken, so with exactly 1 left the level still restarts. With 0
// and no infinite time running, the level is quit instead. MinusHeart is called once on each path.
engine::Routine RestartGameplayController::NormalHide() {
    PlayHeart(animHeart.Get());
    HidePanel();
    co_await engine::WaitForSeconds(kHeartTime);
    UIController* opener = UIController::Instance();
    if (HeartController::CheckHasTimeInfinity() || HeartController::GetCurrentHeart() >= 1) {
        if (GameController* driver = GameController::Instance()) driver->RestartGameplay();
        // The restart may take more than one frame. Tables and hospital wait until the old
        // GameController is gone, so that the two levels do not overlap.
        co_await engine::WaitUntil([] { return GameController::Instance() == nullptr; });
        if (!ReloadLevel()) {
            // Without its tables the level cannot be replayed: back to the map, as with no lives.
            if (opener) opener->CreatLoadingSceneMap(0, nullptr);
        } else if (GameData::OnGetLevel() < UpgradeUnlockLevel()) {
            if (opener) opener->InitUISellectLevel();
        } else if (GameUtils::IsControlUpgrade()) {
            if (opener) opener->InitSellectGamePlay();
        } else {
            // This branch repeats the shared ending so that the popup is closed before the upgrade
            // screen opens; co_return keeps the lines at the bottom from taking a second heart.
            HeartController::MinusHeart(true);
            StopTutorials();
            Close();
            if (opener) opener->InitUIUpgrade();
            co_return;
        }
    } else if (GameController* driver = GameController::Instance()) {
        driver->QuitGameplay();
    }
    HeartController::MinusHeart(true);
    StopTutorials();
    Close();
}

// Works like NormalHide without the heart: no animation, no check of the hearts left and no
// MinusHeart.
engine::Routine RestartGameplayController::MinigameHide() {
    GameSetting::isMiniEndLess = true;
    GameSetting::IsEndLess = false;
    HidePanel();
    co_await engine::WaitForSeconds(kMinigameDelay);
    if (GameController* driver = GameController::Instance()) driver->RestartGameplay();
    co_await engine::WaitUntil([] { return GameController::Instance() == nullptr; });
    Sound(&AudioManager::PlaySoundClickPlay);
    // The hospital is built before the tables are read here, the reverse of ReloadLevel.
    if (ManagerHospital* hospitals = ManagerHospital::Instance()) hospitals->InsHos();
    UIController* opener = UIController::Instance();
    try {
        MapButtonController::LoadDBMinigameEndless();
    } catch (const std::exception& e) {
        // Without its tables the minigame cannot be replayed: back to the map.
        engine::Log::Error("LevelEnd", std::string("restart cannot reload the minigame: ") + e.what());
        StopTutorials();
        Close();
        if (opener) opener->CreatLoadingSceneMap(0, nullptr);
        co_return;
    }
    // The popup is closed before the next screen opens, with no wait in between that the closing
    // could cut short.
    StopTutorials();
    Close();
    if (opener) opener->InitUIUpgrade();
}

namespace {
// isShowWarning and confirmed_ are not registered as fields, so a new popup starts with both at
// false.
const bool kRegistered = [] {
    RegisterPopupTypes();
    engine::TypeRegistry::Register<RestartGameplayController>("RestartGameplayController")
        .Base<PopWindowsBase>()
        .Field("btnCancel", &RestartGameplayController::btnCancel)
        .Field("btnRetry", &RestartGameplayController::btnRetry)
        .Field("animHeart", &RestartGameplayController::animHeart);
    return true;
}();
}  // namespace

}  // namespace game
