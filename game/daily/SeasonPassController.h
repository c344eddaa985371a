#pragma once
// The season pass popup: the track of level columns with their free and gold rewards, the header with
// the pass level and the bar toward the next one, the next big reward, the season countdown, the tabs
// of the track and the daily quests, and the buttons to the info popup, the gold pass and the next
// level. One live instance (Instance()); owned by the popup opener. While a claim's feedback runs
// (claimingReward) the popup cannot be closed or left. Main thread only.
#include <any>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/daily/ModelSSPData.h"
#include "game/daily/SSPItemColumn.h"
#include "game/daily/SSPItemController.h"
#include "game/daily/SSPTaskItemController.h"
#include "game/daily/SeasonPassManager.h"
#include "game/daily/TableSeasonPassReward.h"
#include "game/popups/PopWindowsBase.h"
#include "game/popups/UIController.h"
#include "game/startup/DateTimeUtils.h"

namespace game {

class SeasonPassController final : public PopWindowsBase {
public:
    const char* TypeName() const override { return "SeasonPassController"; }
    static constexpr const char* kEndedTerm = SeasonPassManager::kEndedTerm;
    static constexpr const char* kCompletedTerm = "Completed";
    static constexpr int kTutorialShowType = 7;
    static constexpr float kColumnWidth = 335;

    static SeasonPassController* Instance();

    std::vector<SSPRewardData> data;
    SSPRecord modelData;
    int openingTabID = -1;
    bool claimingReward = false;
    std::string StyleTextFull = "ButtonGreen";
    std::string StyleTextUnfull = "HeaderPink";
    int idSSP = 1;
    std::vector<engine::Handle<SSPItemColumn>> lstItemColumn;
    std::vector<engine::Handle<SSPItemController>> lstItemGold, lstItemFree;
    std::vector<engine::Handle<SSPTaskItemController>> lstTask;
    int lastIndex = -1;
    engine::Handle<engine::GameObject> goFirstItem, goItemChoose;

    engine::Handle<engine::Text> txtHeader;
    engine::Handle<engine::Image> imgHeader;
    std::vector<engine::Sprite> lstText;  // title pictures: English, Japanese, Korean, Chinese, Thai
    engine::Handle<engine::Text> txtLevel, txtProgress, txtTimeCountdown, txtMilestone;
    engine::Handle<engine::ProgressBar> progressBar;
    engine::Handle<engine::Button> btnInfo, btnAddPoint, btnUnlock, btnGoOn, btnReward, btnTask,
        btnSpeedUpPack, btnMilestone;
    engine::Handle<engine::Image> imgMilestone;
    engine::Sprite sprGiftBox, sprChestFree, sprChestGold;
    engine::Handle<engine::GameObject> goUnlock, objLevel, objMilestone, tabReward, tabTask, columnTemplate;
    engine::Handle<engine::RectTransform> content, trackContent;
    // Shown while the second gold-pass pack's unlock runs; the layout may leave it out.
    engine::Handle<engine::GameObject> goUnlockLevel;
    static constexpr float kGoldUnlockStep = 0.2f;
    static constexpr float kColumnUnlockStep = 0.3f;
    static constexpr float kUnlockScrollTime = 18.f;
    static constexpr float kUnlockScrollColumn = 450;

    void SetClaimingReward(bool on) { claimingReward = on; }
    bool GetClaimingReward() const { return claimingReward; }

    void UpdateListSsp();
    // The gold-pass unlock: every gold item locked, then the pack's sequence (0: the locks open one by
    // one; 1: also the reached columns and the scroll to the new level).
    void ShowLockGold();
    void ShowUnLock(int pack);
    // Where the second pack's unlock scrolls the track for level `level`, clamped to the content.
    static float UnlockScrollTarget(int level, int maxRankGold, float viewportWidth, float contentWidth);
    void UpdateUILevel();
    void SetLevelReward();
    void OpenTabReward();
    void OpenTabTask();
    void SelectTab(int tab);
    void OnClickBtnReward();
    void OnClickBtnTask();
    void OnClickBtnGoOn();
    void OnClickBtnInfo();
    void OnClickBtnAddPoint();
    void OnClickBtnUnlock();
    void OnClickBtnSpeedUpPack();
    void OnClickBtnClose() override;
    void OnClickBtnOutside() override {}
    void ShowBubbleReward(BR_CONTENT_TYPE typeContent, engine::Vec3 spawn, engine::Vec2 endOffset,
                          const std::vector<GameRewardItem>& rewards, const std::string& text,
                          std::function<void()> onHide, engine::Vec2 size);

    void InitButtonEvents() override;
    void RemoveButtonEvents() override;
    void UpdateUI() override;

    // The progress text's share of the goal, as last drawn (for the style choice).
    float percent = 0;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    using OpenPopup = void (UIController::*)(UIController::LoadedCallback, std::any, UIController::Callback,
                                             UIController::Callback);
    // Opens another popup in the pass's place, the pass coming back when it closes; false without an opener.
    bool ReopenAfter(OpenPopup open);
    void LoadImgHeader();
    void ApplyLayout();
    void StartCountdown();
    void OnCountdown();
    void StopRepeater(engine::RoutineId& id);
    void ClearTrack();
    // Redraws every column from the record without making new ones.
    void RedrawTrack();
    void OnDayTurn();
    int Goal() const;
    engine::Routine HeaderRoutine(float ratio);
    engine::Routine LevelUpAnimation();
    engine::Routine PointsAnimation();
    engine::Routine ShowTutorial();
    void SetProgressText(int value, int goal);
    void SubscribeStore(bool on);
    engine::Routine GoldItemUnlock();
    engine::Routine ColumnUnlock();
    engine::Routine ScrollUnlock();
    void ShowClaimImage(SSPItemController* item, bool shown);
    void ShowFreeClaimImage(int index, bool shown);
    SSPItemColumn* ColumnAt(int index) const;
    void CheckShowBtnSpeedUpPack();
    engine::Tween scrollTween_;

    engine::RoutineId countdown_{}, dayTurn_{}, header_{};
    DateTime lastDayTurn_{};
    std::vector<engine::Tween> tweens_;
    bool subscribed_ = false;
};

}  // namespace game
