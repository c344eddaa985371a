#pragma once
// The level popup ("Moulds/UI/Map/UISellectLevel_1"): between the map's Play and the level. It shows
// the level by kind, its goal by mode and goal type, its conditions, the difficulty selector with the
// rewards of each difficulty, the win-streak panel and the ad-boost badge; its Play checks the lives,
// books the chosen difficulty's reward row, spends the chosen boosters and hands over to the goal popup
// or flies the goal icons into the HUD. Created fresh for each use and destroyed when it closes;
// Instance() while it lives. Waits and tweens run on game time; main thread only.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/level/TableRewardLevel.h"
#include "game/popups/PopWindowsBase.h"

namespace game {

class SellectLevel final : public PopWindowsBase {
public:
    const char* TypeName() const override { return "SellectLevel"; }
    static SellectLevel* Instance() { return instance_.Get(); }

    static constexpr float kRevealSeconds = 1.3f;
    static constexpr float kBubbleSeconds = 1.5f;
    static constexpr const char* kAdsUpgrade = "AdsUpgrade";

    // Popup state.
    int MaxDifficult = 1;
    int Difficult = 0;
    std::vector<ItemRewardLevel> datas;
    bool ShowObjEvent = false;
    int idClick = 0;
    std::string content;

    // Buttons.
    engine::Handle<engine::Button> btnPlay, btnUpgrade, btnUp, btnDown, btnInforReward, btnInforBoost;
    engine::Handle<engine::Button> btnGoal1, btnGoal2, btnGoal3, btnD1, btnD2, btnD3;
    // Level caption, goal row and conditions.
    engine::Handle<engine::Text> txtLevel, txtMode, txtType, txtBubble;
    engine::Handle<engine::Image> imgMode, imgType, imgHeader, imgUp, imgDown;
    std::vector<engine::Handle<engine::GameObject>> condition;
    std::vector<engine::Sprite> lstMode, lstType, lstHeader;
    // Difficulty panel.
    engine::Handle<engine::GameObject> objDifficult, BubbleBoost, objAllEvent, InforReward, bgInforAllBoost;
    engine::Handle<engine::Image> imgDifficult1, imgDifficult2, imgDifficult3, iconReward;
    std::vector<engine::Handle<engine::GameObject>> lstLockDiff;
    std::vector<engine::Sprite> lstimgDifficult, sprInforReward, lstIconReward, sprUp, sprDown;
    // Reward panel columns and the entry template cloned into them.
    engine::Handle<engine::GameObject> objReward1, objReward2, objReward3, itemReward;
    std::vector<engine::Handle<engine::GameObject>> lstReward;
    // The reward panel's header: a picture for five languages, a text for the others.
    engine::Handle<engine::Image> imgHeaderInforReward;
    engine::Handle<engine::Text> txtHeaderInforReward;
    std::vector<engine::Sprite> lstHeaderInforReward;
    float animShow = 0.5f;  // the length of the reward panel's show clip
    // Played as the difficulty rises or falls: a glow, not particles, as particles would draw from
    // the random source the level's patients come from.
    engine::Handle<engine::GameObject> effectUp, effectDown;
    // Win-streak panel and ad-boost badges.
    std::vector<engine::Handle<engine::GameObject>> objStreak;
    std::vector<engine::Handle<engine::Text>> txtSllStreak;
    std::vector<engine::Handle<engine::GameObject>> upgradeButtonAds;
    // Shortcut column: one root, progress text and fill and time text per live feature.
    engine::Handle<engine::Button> btnFashionWeek, btnPiggy, btnRacing, btnSSP;
    engine::Handle<engine::GameObject> objFashionWeek, objPiggy, objRacing, objSSP, objTimePiggy;
    engine::Handle<engine::Text> txtFashionWeek, txtPiggy, txtSSP, txtLevelSSP;
    engine::Handle<engine::Text> txtTimeFashionWeek, txtTimePiggy, txtTimeRacing, txtTimeSSP;
    engine::Handle<engine::Image> imgFashionWeek, imgPiggy, imgSSP, iconRacing, iconSSP, iconSSP2;
    std::vector<engine::Sprite> lsticonevent, sprImgIconSsp, sprImgIconSsp2;
    engine::RoutineId tcdEventRacing, tcdSeasonPass, tcdPiggyBank, tcdEventFashionWeek;

    // Buttons (the tutorial presses some of them).
    void ClickPlay();
    void ClickUpgrade();
    void UpDifficult();
    void DownDifficult();
    void ClickD1();
    void ClickD2();
    void ClickD3();
    void ShowInforGoal1() { ShowInforGoal(1); }
    void ShowInforGoal2() { ShowInforGoal(2); }
    void ShowInforGoal3() { ShowInforGoal(3); }
    void ClickInforReward();
    void CloseInforReward();
    void ShowInforAllBoost();
    void CloseInforboost();
    void OnClickBtnClose() override;
    void OnClickBtnOutside() override {}
    void CheckShowTut();
    // The shortcut column, filled once at start, and its four taps.
    void CheckShowLstObjectEvent();
    void ShowEventFashionWeek();
    void ShowPiggy();
    void ShowEventRacing();
    void ShowSSP();
    // Prepares the new patients, lifts the tutorial's blocker and starts the level driver.
    static void StartGame();

    // Difficulty display, goal row, streak panel and badges.
    void SetUIDifficult();
    void LoadGoalLevel();
    void SllStreak();
    void LoadUiGroupAdsUpgrade();
    void Hide();
    // The text the goal bubble of that button would show now.
    std::string GoalBubbleText(int button);

    bool playUsed() const { return playUsed_; }

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnShowAnimation() override;

private:
    void BindButtons();
    void BindShortcuts();
    void StartCountdown(engine::RoutineId& handle, std::function<int()> seconds, engine::Text* text,
                        engine::GameObject* hideAtZero);
    // Opens a feature's popup (given the callback for its hide) in place of this one.
    void SwapFor(const std::function<void(std::function<void()>)>& open);
    void UnbindButtons();
    void StartByKind();
    void InitialDifficulty();
    void ChangeDifficult(int value);
    void TapLocked(int which);
    void ShowInforGoal(int button);
    void StartSequence();
    // "PlayDifficult": the difficulty Play was pressed with, lives or not.
    void ReportPlayDifficult() const;
    void AnimFly();
    void FillRewardColumn(engine::GameObject* column, int row);
    void LoadImgHeader();
    static void PlayEffect(const engine::Handle<engine::GameObject>& effect);
    void OnLivesChanged();
    bool HasLives() const;
    engine::Routine RevealButtons();
    engine::Routine DelayEffect();

    bool boundDifficulties_ = false;
    bool playUsed_ = false;
    bool waitingForLives_ = false;
    bool listeningLives_ = false;
    static inline engine::Handle<SellectLevel> instance_;
};

}  // namespace game
