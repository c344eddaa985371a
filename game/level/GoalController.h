#pragma once
// The goal popup ("Moulds/UI/Gameplay/UIGoal"): the level's goal, mode and conditions as the level
// opens. After 3 s of game time or a tap outside it makes the HUD, flies its four icons onto the HUD's
// icons and starts the level, exactly once. Opened by the popup opener's level entry for early levels
// and by the level popup's Play; created fresh for each level and destroyed when it closes. Static
// Instance() while it lives. Waits and tweens run on game time.
#include <array>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "game/core/SceneInstance.h"
#include "game/level/TableRewardLevel.h"
#include "game/popups/PopWindowsBase.h"

namespace game {

class GoalController final : public PopWindowsBase {
public:
    const char* TypeName() const override { return "GoalController"; }
    static GoalController* Instance() { return instance_.Get(); }

    // Passed as the popup's arguments by the level popup, which has already set the goal of the chosen
    // difficulty and booked its reward row; the goal popup then keeps both.
    struct FromLevelPopup {};

    static constexpr float kShowSeconds = 3.f;
    static constexpr const char* kOpenClip = "aniUigoalOpen";
    static constexpr const char* kCloseClip = "aniUigoalClose";
    static constexpr const char* kTutorialModeTime = "TutorialsModeTime";
    static constexpr const char* kAdsUpgrade = "AdsUpgrade";

    engine::Handle<engine::Text> txtLevel, txtTreat, txtWithin, txtCusOut, txtCusDoRac, txtContentPatine;
    engine::Handle<engine::Image> imgTreat, imgWithin, imgCondition1, imgCondition2, imgHeader, imgBG;
    std::vector<engine::Sprite> _sprType, lstHeader;
    std::vector<engine::Handle<engine::GameObject>> Gr_Goal, Gr_Condition;
    engine::Handle<engine::VerticalLayoutGroup> _group;
    engine::Handle<engine::GameObject> objPatient, goNewPatient, contentPatient, groupObject;
    // Rows of the level reward table: row k is difficulty k + 1.
    std::vector<ItemRewardLevel> datas;

    // Starts the closing flight (once); the outside tap and the tutorial call it.
    void LoadAction();
    // Starts the level (once per popup).
    void StartGame();
    void OnClickBtnClose() override;
    void OnClickBtnOutside() override { LoadAction(); }
    void CheckUnlockNewPatient();

    // Whether the level popup opened this one (its goal and booking stand).
    bool FromLevelPopupRoute() const { return args.type() == typeid(FromLevelPopup); }
    bool started() const { return started_; }

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

private:
    void FillGoal();
    void FillMode();
    void LayoutConditions();
    void BookRewards();
    engine::Routine ShowRoutine();
    engine::Routine ClosingFlight();
    void FlyIcon(engine::Image* icon, int hudIndex, bool condition, bool last);

    engine::RoutineId show_;
    bool flying_ = false;
    bool started_ = false;
    static inline SceneInstance<GoalController> instance_;
};

}  // namespace game
