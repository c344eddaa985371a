#pragma once
// The level's HUD, laid out over the level on the canvas: goal, mode and condition icons, the goal bar
// with its three marks (which set the keys the win grants), the goal text's count-up, the info text
// and time bar with their warnings, the endless-minigame marks and difficulty steps, the rush ladder,
// the racing score, the pause and stop buttons (UIGameplay.cpp), and its booster half: the in-level
// booster buttons, the running pre-level booster icons and the unlimited countdowns
// (UIGameplayBoost.cpp). One per level: created by the popup opener, destroyed by the level teardown,
// reachable as Instance() while it lives. Tweens run on real time; the per-frame step also while paused.
#include <array>
#include <string>
#include <vector>

#include "engine/anim/ClipAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/Text.h"
#include "game/core/Enums.h"
#include "game/core/EventDispatcher.h"
#include "game/core/SceneInstance.h"
#include "game/upgrade/DecorEvent.h"

namespace game {

class ModelBooster;

class UIGameplay final : public engine::ComponentOf<UIGameplay> {
public:
    const char* TypeName() const override { return "UIGameplay"; }
    static UIGameplay* Instance() { return instance_.Get(); }

    // --- State ---
    float percent = 0;
    float _MaxTime = 0;
    bool isFinish1 = false, isFinish2 = false, isFinish3 = false;
    bool isF1 = false, isF2 = false, isF3 = false;
    std::array<bool, 10> isE{};  // isE1 .. isE10
    bool ischeck = false, ischeck2 = false;
    bool isClock = false, isClock1 = false, playSoundClock = false;
    bool isAni1 = false, isAni2 = false, isAni3 = false;

    // --- Widgets ---
    std::vector<engine::Handle<engine::Image>> _img_Icon, _img_Condition, _img_Complete;
    std::vector<std::string> _Spr_Icon, _Spr_Condition, _Spr_Complete, _Spr_Topbar, _Spr_proces,
        _Spr_Minigame;
    engine::Handle<engine::Text> txtComplete, txtInfor, txtScoreEventRacing;
    engine::Handle<engine::Image> _imgLvTime, topbar;
    engine::Handle<engine::ProgressBar> progressBar;
    engine::Handle<engine::GameObject> grInfo, GrComplete, groupText, objLastOne;
    // The seasonal art slot: names the seasonal object of the level kind and shows it while its window is
    // open.
    engine::Handle<DecorEvent> _decorEvent;
    engine::Handle<engine::ClipAnimation> lightTopbar;
    std::vector<engine::Handle<engine::GameObject>> _GRMinigame;
    engine::Handle<engine::Button> btnPause, btnStop;
    // The font of the info and goal texts, as last set ("ButtonBlue" / "ButtonGreen").
    std::string fontInfor, fontComplete;

    // --- Goal, info and steps (UIGameplay.cpp) ---
    void SetTextComplete(int value, bool updateUI);
    void SetTextInfo(const std::string& text, float value, bool isLastOne);
    void LoadInfoTopBar();
    void SetModeGamePlay();
    void SetTypeGamePlay();
    void SetConditionGamePlay();
    void SetFinishGoal(int value, int modeGamePlay);
    void LoadControllPlus(float value);
    void LoadControllEvent(float value);
    void ScaleIconTyleAfterGoal(EventName event, std::any payload);
    void UpdateScoreEventRacing(EventName event, std::any payload);
    void PauseGame();
    void OnClickBtnStop();
    // The goal G of a normal or endless level.
    static int GoalOfLevel();

    // --- Booster half (UIGameplayBoost.cpp) ---
    engine::Handle<engine::Button> btnFreeze, btnRobotService, btnCleanMachine;
    engine::Handle<engine::Text> txtFreeze, txtRobotService, txtCleanMachine, txtInfi;
    engine::Handle<engine::GameObject> effBootFreeze, effBootRobotService, effBootCleanMachine;
    engine::Handle<engine::Image> _imgProcessFreeze, _imgProcessRobotService, _imgProcessCleanMachine;
    engine::Handle<ModelBooster> _freeze, _robotService, _cleanMachine;
    engine::Handle<engine::GameObject> objBoost, objBoostCleanMachine, objQuantinyCleanMachine;
    std::vector<engine::Handle<engine::GameObject>> IconBoost, IconBoostFly, objInfinity;
    std::vector<engine::Handle<engine::Image>> imgBGBoost;
    std::vector<engine::Handle<engine::ParticleSystem>> lstEffectBoost;
    std::vector<engine::Handle<engine::ProgressBar>> lstProgressBar;
    std::array<int, 4> lstTime{};
    engine::Handle<engine::Image> imgBlur;
    int index = 0;
    bool animMachine = false;
    // The look the buttons' skeletons were last given ("animation" / "idle").
    std::string animFreeze = "idle", animRobotService = "idle", animCleanMachine = "idle";

    void ClickBtnBoostFreeze();
    void ClickBtnBoostRobotService();
    void ClickBtnBoostCleanMachine();
    void UsingBoostFreeze();
    void UsingBoostRobotService();
    void UsingBoostCleanMachine();
    void UpdateBoostQuantity();
    void LoadInfoBoot();
    void AnimUseBoost();
    // A pre-level booster's copy has reached its icon: the icon lights up, with its unlimited mark.
    void ArriveBoostIcon(int slot);
    static constexpr float kFlySeconds = 0.35f, kFlyDelay = 0.5f;
    void CheckPosObjBoost();
    static int CountTime(const std::string& time);
    void CountTimeBoostInfi(bool keyState, const std::string& keyTime, int indexBoost,
                            void (UIGameplay::*reset)());
    void ResetUsingBoostRocketInfiEndTime();
    void ResetBoostDoubleInfi();
    void ResetBoostSuperMachineInfi();
    void ResetUsingBoostDoctorSkillInfi();
    void CleanBed();
    void SetSizeBlurBoost();
    engine::Vec3 RobotServicePosition() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void ShowSeasonalArt(const char* name);
    void ModeNormal(int value, bool updateUI);
    void ModeEndLess(int value, bool updateUI);
    void ModeMinigameEndless(int value, bool updateUI);
    void ModeEmergencyRush(int value, bool updateUI);
    void TweenBar(float greenThreshold, int value);
    void CountUp(int to, const std::string& suffix);
    void SetGoalMark(int mark, int sprite);
    void PlayClip(engine::Image* image, const char* clip);
    void SetTimeBarSprite(int sprite);
    void ResetSlot(int slot, bool GameSettingFlag);
    void UnlimitedCleanMachine();
    void OnBoostChange() { UpdateBoostQuantity(); }
    bool listening_ = false;
    bool goalShown_ = false;  // the goal icons have been scaled in

    static inline SceneInstance<UIGameplay> instance_;
};

}  // namespace game
