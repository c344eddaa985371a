// The HUD's numbers: the goal bar's target and keys, the time warnings, the minigame steps and the
// rush ladder.
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/level/UIGameplay.h"
#include "tests/game/level/LevelTestKit.h"

namespace {

using game::GameSetting;
using leveltest::LevelTest;

// Checks the level HUD by handing it scores and clock readings directly, then reading back its
// public fields, texts and bar. The fixture starts from goals of 10, 20 and 30 with no keys
// counted, and runs one frame before a test body begins. These figures are static members of
// GameSetting, so a test can change a goal between two calls and have the next call judged against
// the new value. The ShippedHud tests take another path: they open the HUD through opener() and,
// where play is needed, let the level driver start it.
class HudTest : public LevelTest {
public:
    // The base SetUp runs first, so the goals written here stand over whatever it leaves. They are
    // in place before Hud() is called, and the closing Frame() gives the HUD one update before a
    // test touches it.
    void SetUp() override {
        LevelTest::SetUp();
        GameSetting::Goal1 = 10;
        GameSetting::Goal2 = 20;
        GameSetting::Goal3 = 30;
        GameSetting::collectedKey = 0;
        GameSetting::Mode = 1;
        hud = Hud();
        Frame();
    }
    game::UIGameplay* hud = nullptr;
};

TEST_F(HudTest, TheThreeGoalBarRisesToItsMarksAndCountsKeys) {
    struct Step {
        int score;
        float percent;
        int keys;
        bool mark1;
    };
    // The steps share one HUD and run upwards, so the key count carries over. The percent is the
    // score over Goal3, 5/30 = 0.1667, except at two points: a score of 1 shows 0.1 instead of
    // 0.033, and reaching Goal1 shows 0.65 instead of 0.333. Goal1 sets its mark but gives no key;
    // the keys come at 20 and 30.
    for (const Step& s : {Step{1, 0.1f, 0, false}, Step{5, 0.1667f, 0, false}, Step{10, 0.65f, 0, true},
                          Step{20, 0.667f, 1, true}, Step{30, 1.f, 2, true}}) {
        hud->SetTextComplete(s.score, true);
        SCOPED_TRACE(s.score);
        EXPECT_NEAR(hud->percent, s.percent, 0.001f);
        EXPECT_EQ(GameSetting::collectedKey, s.keys);
        EXPECT_EQ(hud->isFinish1, s.mark1);
    }
    // percent is set at once, but the bar and the figure are read only after the wait, which
    // leaves time for them to reach the last score.
    Wait(1.1f);
    EXPECT_NEAR(hud->progressBar->value(), 1.f, 0.001f);
    EXPECT_EQ(hud->txtComplete->text(), "30");
}

TEST_F(HudTest, AJumpPastTwoGoalsCountsBothKeysAndBelowTheFirstGoalTheBarStaysLow) {
    hud->SetTextComplete(9, true);
    EXPECT_NEAR(hud->percent, 0.3f, 0.001f);
    GameSetting::Goal1 = 25;  // a pass mark above most of the bar: still held under 0.45
    // 24/30 would be 0.8, yet 24 is still short of the pass mark of 25, so the bar is held at
    // 0.45.
    hud->SetTextComplete(24, true);
    EXPECT_FLOAT_EQ(hud->percent, 0.45f);
    GameSetting::Goal1 = 10;
    // No earlier score reached 20 or 30, so this one call has to count both keys; a check that
    // handled a single goal per call would leave the count at 1.
    hud->SetTextComplete(31, true);
    EXPECT_EQ(GameSetting::collectedKey, 2);
    EXPECT_TRUE(hud->isFinish2 && hud->isFinish3);
}

// With ControlObjDifficult at 1 the score is measured against GoalLevel alone: 25/20 = 1.25, and
// the text shows score and goal together. The goals of 10 and 20 from SetUp are passed as well,
// but they must add no key here.
TEST_F(HudTest, TheSingleGoalVariantCountsNoKey) {
    config().tableGameConfig.ControlObjDifficult = 1;
    GameSetting::GoalLevel = 20;
    hud->SetTextComplete(25, true);
    EXPECT_EQ(GameSetting::collectedKey, 0);
    EXPECT_TRUE(hud->isFinish1);
    EXPECT_NEAR(hud->percent, 1.25f, 0.001f);  // not capped in this variant
    Wait(0.6f);
    EXPECT_EQ(hud->txtComplete->text(), "25/20");
}

TEST_F(HudTest, ANinetySecondClockWarnsAtSixtyThirtyAndEight) {
    GameSetting::Time = 90;
    hud->LoadInfoTopBar();
    struct Step {
        float left;
        bool clock, clock1, tick, half, quarter;
    };
    // The two clock warnings and the tick include their limits: 60, 30 and 8 seconds already set
    // them. The half and quarter marks are strict: 90/2 = 45 and 90/4 = 22.5 leave them off, and a
    // tenth of a second less turns them on.
    for (const Step& s :
         {Step{61, false, false, false, false, false}, Step{60, true, false, false, false, false},
          Step{45, true, false, false, false, false}, Step{44.9f, true, false, false, true, false},
          Step{30, true, true, false, true, false}, Step{22.5f, true, true, false, true, false},
          Step{22.4f, true, true, false, true, true}, Step{9, true, true, false, true, true},
          Step{8, true, true, true, true, true}}) {
        hud->SetTextInfo("", s.left, false);
        SCOPED_TRACE(s.left);
        EXPECT_EQ(hud->isClock, s.clock);
        EXPECT_EQ(hud->isClock1, s.clock1);
        EXPECT_EQ(hud->playSoundClock, s.tick);
        EXPECT_EQ(hud->ischeck, s.half);
        EXPECT_EQ(hud->ischeck2, s.quarter);
    }
}

TEST_F(HudTest, TheRushLadderFiresEveryBandOnePaymentCrosses) {
    Level(7, 1, 0);
    GameSetting::isEmergencyRush = true;
    GameSetting::Event_Goal = {10, 20, 30, 40, 50, 60, 70, 80, 90, 100};
    GameSetting::Event_TimeInit = {9, 8, 7, 6, 5, 4, 3, 2, 1, 0.5f};
    GameSetting::Event_TimeWait = {9, 8, 7, 6, 5, 4, 3, 2, 1, 0.5f};
    GameSetting::ControlPlus = 0;
    // At zero the first band is marked as fired but ControlPlus stays at 0, so later payments
    // climb from entry 0.
    hud->LoadControllEvent(0);
    EXPECT_TRUE(hud->isE[0]);
    EXPECT_EQ(GameSetting::ControlPlus, 0);
    // 25 passes the goals 10 and 20, so ControlPlus moves by two and the spawner takes entry 2 of
    // Event_TimeInit, which is 7. The goal of 30 is not reached, so isE[3] stays off.
    hud->LoadControllEvent(25);  // from below entry 0 to between entries 1 and 2
    EXPECT_EQ(GameSetting::ControlPlus, 2);
    EXPECT_FLOAT_EQ(cus->timeCreate, 7);
    EXPECT_FALSE(hud->isE[3]);
    // All ten goals are passed, but ControlPlus stops at 9, the last index of the ten-entry lists,
    // where the time is 0.5.
    hud->LoadControllEvent(1000);
    EXPECT_EQ(GameSetting::ControlPlus, 9);
    EXPECT_FLOAT_EQ(GameSetting::TimeInit, 0.5f);
}

// In this mode the number given to SetTextInfo is time played, and the goals are seconds: Goal1 is
// the 10 passed to Level. Two thresholds meet at that goal, the mark on the bar at 10 and the next
// difficulty step just after it.
TEST_F(HudTest, EndlessMinigameMarksAndStepsFollowTheClock) {
    GameSetting::isMiniEndLess = true;
    GameSetting::E_TimeInit = {4, 3, 2};
    Level(6, 1, 10);
    GameSetting::Goal2 = 20;
    GameSetting::Goal3 = 30;
    hud->SetTextInfo("00:01", 1, false);
    EXPECT_TRUE(hud->isF1);
    EXPECT_FALSE(hud->isF2);
    hud->SetTextInfo("00:10", 10.f, false);  // mark 1 shows; step 2 waits for strictly above Goal1
    EXPECT_TRUE(hud->isAni1);
    EXPECT_FLOAT_EQ(hud->progressBar->value(), 0.6f);
    // Half a second past Goal1 the second step fires: VariablePlus becomes 1 and the spawner takes
    // E_TimeInit[1], which is 3.
    hud->SetTextInfo("00:10", 10.5f, false);
    EXPECT_TRUE(hud->isF2);
    EXPECT_EQ(GameSetting::VariablePlus, 1);
    EXPECT_FLOAT_EQ(cus->timeCreate, 3);
}

// The refusals are tried one at a time, with the earlier flag cleared before the next is set, so a
// refusal can be traced to its own cause. The last call comes while the game is already paused and
// must not stack a second popup on the first.
TEST_F(HudTest, PauseIsRefusedDuringATutorialWhilePausedAndAfterTheEnd) {
    Level(7, 1, 0);
    auto* tutorial = engine::GameObject::Create("Tutorial")->AddComponent<game::TutorialManage>();
    Frame();
    tutorial->isTutorial = true;
    hud->PauseGame();
    EXPECT_FALSE(GameSetting::isPauseGame);
    tutorial->isTutorial = false;
    GameSetting::isEndGame = true;
    hud->PauseGame();
    EXPECT_EQ(OpenCount(), 0);
    GameSetting::isEndGame = false;
    hud->PauseGame();
    EXPECT_TRUE(GameSetting::isPauseGame);
    EXPECT_TRUE(Has("Nurse.NursePause"));
    EXPECT_EQ(OpenCount(), 1);
    hud->PauseGame();
    EXPECT_EQ(OpenCount(), 1);
}

}  // namespace

namespace {

TEST_F(HudTest, TheBoosterColumnFollowsTheScreenShapeAndHospital) {
    engine::GameObject* column = engine::GameObject::Create("Boosts", hud->gameObject());
    auto* rect = column->AddComponent<engine::RectTransform>();
    // Starts away from the expected places, so the first case cannot pass unless CheckPosObjBoost
    // moves the column.
    rect->SetAnchoredPosition({5, 5});
    hud->objBoost = column;
    struct Case {
        int w, h, hospital;
        engine::Vec2 at;
    };
    // The three sizes have width to height ratios of about 1.33, 1.78 and 2.17. Hospital 1 has a
    // place of its own at each ratio, while the other hospitals tried share one; only the widest
    // shape shifts the column sideways, by -10.
    for (const Case& c :
         {Case{1024, 768, 1, {0, 350}}, Case{1024, 768, 2, {0, -350}}, Case{1024, 768, 5, {0, -350}},
          Case{1920, 1080, 1, {0, 200}}, Case{1920, 1080, 2, {0, -250}}, Case{2340, 1080, 1, {-10, 200}},
          Case{2340, 1080, 2, {-10, 0}}, Case{2340, 1080, 4, {-10, 0}}}) {
        engine::Screen::SetSize(c.w, c.h);
        GameSetting::IDHospital(c.hospital);
        hud->CheckPosObjBoost();
        SCOPED_TRACE(::testing::Message() << c.w << "x" << c.h << " hospital " << c.hospital);
        EXPECT_FLOAT_EQ(rect->anchoredPosition().x, c.at.x);
        EXPECT_FLOAT_EQ(rect->anchoredPosition().y, c.at.y);
    }
}

}  // namespace

namespace {

// The shipped HUD over a level that was started without the goal popup's icon flight (straight from
// the map, or the popup closed early): once play runs it shows the goal, the mode and the count.
class ShippedHud : public leveltest::LevelTest {};

TEST_F(ShippedHud, ALevelStartedWithoutTheGoalPopupShowsItsGoalOncePlayRuns) {
    engine::Screen::SetSize(1920, 1080);
    game::GameSetting::Mode = 0;
    game::GameSetting::Type = 1;
    game::GameSetting::Goal1 = 10;
    game::GameSetting::Cus = 7;
    Hospital();
    opener().InitUIGameplay();
    Wait(0.5f);
    game::UIGameplay* hud = game::UIGameplay::Instance();
    ASSERT_NE(hud, nullptr);
    ASSERT_GE(hud->_img_Icon.size(), 2u);
    // Before play the goal icons are present but scaled to zero, which makes the growth checked
    // after PlayGame the HUD's own doing.
    for (const auto& icon : hud->_img_Icon) EXPECT_EQ(icon->gameObject()->transform().localScale().x, 0);
    driver->PlayGame();
    Wait(1.f);
    for (const auto& icon : hud->_img_Icon) EXPECT_GT(icon->gameObject()->transform().localScale().x, 0.6f);
    EXPECT_TRUE(hud->groupText->activeSelf());
    EXPECT_EQ(hud->txtComplete->text(), "0");
    EXPECT_FALSE(hud->txtInfor->text().empty());
}

// A tap on the red Stop button, through the pointer as a player taps it, drops the nurse's jobs, and
// its caption says so (a bare "Stop" read like ending the level).
TEST_F(ShippedHud, TappingStopDropsTheNursesJobs) {
    engine::Screen::SetSize(1920, 1080);
    Level(0, 1, 10);
    opener().InitUIGameplay();
    Wait(0.5f);
    game::UIGameplay* hud = game::UIGameplay::Instance();
    ASSERT_NE(hud, nullptr);
    // Emptied after the set-up, so the call searched for below can only come from the tap.
    leveltest::calls.clear();
    Tap(hud->btnStop->gameObject());
    EXPECT_NE(std::find(leveltest::calls.begin(), leveltest::calls.end(), "Nurse.LoadAniRemoveAll"),
              leveltest::calls.end());
    auto* caption = hud->btnStop->gameObject()->GetComponentInChildren<engine::Text>();
    ASSERT_NE(caption, nullptr);
    EXPECT_NE(caption->text().find("jobs"), std::string::npos) << caption->text();
}

}  // namespace
