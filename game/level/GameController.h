#pragma once
// The level driver: starts a level, runs its per-frame step while it runs (lose conditions, the clock
// of its mode, the in-level booster timers, the idle hint), pauses and resumes the hospital's actors,
// takes a life when the app leaves during a level and gives it back on return, applies the endless
// difficulty steps, and ends the level (GameControllerEnd.cpp). A component of the level's hospital
// object, reachable as Instance() while it lives. Level clocks count scaled frame time, so they stand
// still while the level is paused; the end waits are timed routines on game time. Main thread only.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/core/GameSetting.h"
#include "game/core/SceneInstance.h"
#include "game/level/LevelActors.h"
#include "game/levelend/TableDontGiveUp.h"

namespace game {

class GameController final : public engine::ComponentOf<GameController> {
public:
    const char* TypeName() const override { return "GameController"; }
    static GameController* Instance() { return instance_.Get(); }

    // The hospital's actors, named by its template (the walker is handed over by the nurse controller
    // that makes it); absent ones are skipped.
    LevelActor<NurseControllerHooks> _NurseController;
    LevelActor<NurseMovementHooks> _NurseMovement;
    LevelActor<DevicesControllerHooks> _DevicesController;
    LevelActor<DoctorControllerHooks> _DoctorController;
    LevelActor<CusControllerHooks> _CusController;

    int NumCus = 0;
    int maxMovingTime = 0;
    float _TimePlay = 0;
    bool IsAddCoinMinigame1 = false, IsAddCoinMinigame2 = false, IsAddCoinMinigame3 = false;

    // Hint state.
    int iDBedClearBed = 0;
    bool isCheck = false;
    float _time = 0;
    float _wordTime = 15;
    float delayBeforeShow = 0;
    float remindDuration = 0;
    float idleTimer = 0;
    bool isReminding = false;
    engine::Handle<engine::GameObject> currentTarget;

    static constexpr int& numUsingFreeze = GameSetting::run_.numUsingFreeze;
    static constexpr int& numUsingInstantCare = GameSetting::run_.numUsingInstantCare;
    static constexpr int& numUsingClearMachine = GameSetting::run_.numUsingClearMachine;
    static constexpr int& numUsingNMC = GameSetting::run_.numUsingNMC;
    static constexpr int& numUsingNMT = GameSetting::run_.numUsingNMT;
    static constexpr int& numUsingChance = GameSetting::run_.numUsingChance;
    static constexpr int& numUsingPatience = GameSetting::run_.numUsingPatience;

    static constexpr const char* kWatchAdsPassLeve = "WatchAdsPassLeve";
    static constexpr const char* kCountWatchAdsPassLeve = "CountWatchAdsPassLeve";
    static constexpr const char* kSkipLoseCount = "SkipLoseCount";

    // --- Start, pause, steps (GameController.cpp) ---
    void Load();
    void PlayGame();
    void LoadLevelUp();
    void LoadInfoAddGroup();
    void PauseGame();
    void ResumeGame();
    void UseBoot();
    void ControlPlusVariable(int i);
    void ControlPlusEventMinigameEndless(int i);
    // The level runs: play set, neither paused nor ended.
    static bool IsRunning();
    // An end is being decided: from the end's start (the score, a broken condition) until a rescue
    // resumes the level or a new one starts. What pauses over it must not resume it.
    bool IsEnding() const { return ending_; }

    // --- The end (GameControllerEnd.cpp) ---
    void LoadAnimEndGame(bool isCheckAniGameWin);
    void InitGameWin();
    void InitGameLose();
    void UseConditionCusOut(bool isTut);
    void UseConditionCusTrash(bool isTut);
    void UseNeedMore(bool isTut);
    void CheckDontGiveUp(int LevelUnlock, DGU_TYPE type);
    void ShowDontGiveUp(DGU_TYPE type);
    void WatchAdsSkipLevel();
    void SkipLose();
    void RestartGameplay();
    // Back to the map; `onMap` runs once the map's loading screen is gone.
    void QuitGameplay(std::function<void()> onMap = nullptr);
    void CheatGamewin();
    void CheatGamelose();
    // The score of the goal type and the goal in force, as the end compares them.
    static int ScoreOfGoalType();
    static int GoalInForce();

    // --- Hints (GameControllerHints.cpp) ---
    static constexpr const char* kRemindHandPath = "Prefabs/Hospital/objRemindHandTag";
    void OnUserTap();
    void LogicRemindHand();
    engine::GameObject* GetHighestPriorityTarget();
    engine::GameObject* FindUnassignedBed();
    engine::GameObject* FindPatientWithoutDoctor();
    engine::GameObject* FindDirtyBed();
    engine::GameObject* FindPendingOrder();
    void ShowRemindHand(engine::GameObject* target);
    void HideRemindHand(engine::GameObject* hand);
    void CheckShowNotBed();
    void FullBed();
    void NotTray();
    void Unfinished();
    void NotDoctor();
    // The device a patient's first order sends the nurse to (0 for none; order 2 is the bubble).
    static int TargetDeviceOfOrder(int orderId);

protected:
    void OnEnable() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

private:
    void LoseConditions();
    void ModeStep();
    void ShowClock();
    void BoosterTimers();
    engine::Routine EndSequence(bool isCheckAniGameWin);
    engine::Routine AfterAdPass(bool completed);
    void OpenLosePopup();
    void LeaveMinigameEndless();
    bool RefuseUnservableLevel();

    void RaisePanel(int hint);
    engine::RoutineId handRoutine_;
    // A life was taken when the app went to the background; only that one is given back.
    bool lifeTakenOnLeave_ = false;
    bool ending_ = false;

    static inline SceneInstance<GameController> instance_;
};

}  // namespace game
