// The level driver: each mode's clock and end, lose routing, the end's waits, leaving the app,
// teardown and the endless difficulty steps.
#include "engine/core/World.h"
#include "game/audio/AudioConstant.h"
#include "game/core/GameUtils.h"
#include "game/level/UIGameplay.h"
#include "game/levelend/GamePauseController.h"
#include "game/services/MaxController.h"
#include "tests/game/level/LevelTestKit.h"

namespace {

using game::GameSetting;
using leveltest::LevelTest;

class LevelClockTest : public LevelTest {
public:
    // Won and Lost look for the result popup itself, not for isEndGame. The flag can be up well
    // before the popup exists, so a test that needs the popup has to wait out the end sequence
    // first.
    bool Won() const { return game::GameWinController::Instance() != nullptr; }
    bool Lost() const { return game::GameLoseController::Instance() != nullptr; }
};

// The 100 coins already earned cover the goal of 50, so running out of time is a win. Of the 2
// seconds, 1 is left after the first wait; the second wait brings the total to 2.2 and the level
// ends.
TEST_F(LevelClockTest, TimeLimitCountsDownAndWinsWhenItRunsOut) {
    GameSetting::_CoinCusFinish = 100;
    Level(1, 1, 50, 2.f);
    Wait(1.f);
    EXPECT_NEAR(driver->_TimePlay, 1.f, 0.05f);
    EXPECT_FALSE(GameSetting::isEndGame);
    Wait(1.2f);
    EXPECT_TRUE(GameSetting::isEndGame);
    Wait(1.2f);  // the win flag in mode 1 waits one second
    EXPECT_TRUE(Won());
}

// Freeze lasts 1 second: after 0.5 the clock still reads 5, and after 1.5 it has been moving again
// for about half a second.
TEST_F(LevelClockTest, TimeLimitStandsStillUnderFreezeAndTutorial) {
    Level(1, 1, 0, 5.f);
    GameSetting::isUsingFreeze = true;
    GameSetting::TimeBoostFreeze = 1.f;
    Wait(0.5f);
    EXPECT_FLOAT_EQ(driver->_TimePlay, 5.f);
    Wait(1.f);  // Freeze ran out: the clock moves again
    EXPECT_FALSE(GameSetting::isUsingFreeze);
    EXPECT_LT(driver->_TimePlay, 5.f);

    // A pending tutorial sequence alone does not hold the clock; a running step does.
    auto* tutorial = engine::GameObject::Create("Tutorial")->AddComponent<game::TutorialManage>();
    tutorial->hasTutorial = true;
    game::UIGameplay* hud = Hud();
    Frame();
    const float pending = driver->_TimePlay;
    Wait(0.5f);
    EXPECT_LT(driver->_TimePlay, pending);
    tutorial->isTutorial = true;
    // This frame runs with the tutorial step already on, so the reading kept in held is taken
    // under the hold and must be unchanged half a second later.
    Frame();
    const float held = driver->_TimePlay;
    Wait(0.5f);
    EXPECT_FLOAT_EQ(driver->_TimePlay, held);
    // The HUD shows whole seconds, so the fraction of held is dropped before the texts are
    // compared.
    EXPECT_EQ(hud->txtInfor->text(), game::GameUtils::GetTimeString("%mm:%ss", int(held)));
}

// With no patients to serve and a goal of 0 there is nothing left to wait for, so one frame is
// enough to end the level. The popup follows within the next second.
TEST_F(LevelClockTest, ServeModeWithNoPatientsEndsOnItsFirstRunningFrame) {
    GameSetting::Cus = 0;
    Level(0, 2, 0);
    Frame();
    EXPECT_TRUE(GameSetting::isEndGame);
    Wait(1.f);
    EXPECT_TRUE(Won());
}

// The patient quota is spent from the start, so only the people still on the floor keep the level
// open. A doctor and a patient are tried in turn, since either one alone has to hold the end back.
TEST_F(LevelClockTest, ServeModeWaitsForDoctorsAndPatientsOnTheFloor) {
    GameSetting::Cus = 0;
    Level(0, 2, 0);
    doctors->onFloor = 1;
    Wait(0.5f);
    EXPECT_FALSE(GameSetting::isEndGame);
    doctors->onFloor = 0;
    cus->count = 1;
    Wait(0.5f);
    EXPECT_FALSE(GameSetting::isEndGame);
    cus->count = 0;
    Frame();
    EXPECT_TRUE(GameSetting::isEndGame);
}

// The 1000 coins are far beyond the last entry of 20. Passing the whole list must still leave the
// level running.
TEST_F(LevelClockTest, EventGoalListNeverEndsByItself) {
    GameSetting::Event_Goal = {10, 20};
    GameSetting::ControlPlus = 0;
    GameSetting::_CoinCusFinish = 1000;
    Level(7, 1, 0);
    Wait(3.f);
    EXPECT_TRUE(driver->IsRunning());
}

// Level sets Goal1 to 4, but ControlObjDifficult at 1 puts GoalLevel, 8, in force. Five smiles
// would therefore end the level only if the wrong goal were read.
TEST_F(LevelClockTest, GoalModeEndsOnTheGoalInForceSmilesIncluded) {
    config().tableGameConfig.ControlObjDifficult = 1;
    GameSetting::GoalLevel = 8;
    Level(5, 3, 4);
    GameSetting::totalSmile = 5;  // above Goal1 but short of the chosen difficulty's goal
    Wait(0.5f);
    EXPECT_TRUE(driver->IsRunning());
    GameSetting::totalSmile = 8;
    Wait(1.5f);
    EXPECT_TRUE(Won());
}

TEST_F(LevelClockTest, EndlessMinigameWinsAtItsLastTimeGoal) {
    GameSetting::isMiniEndLess = true;
    GameSetting::Goal2 = 2;
    GameSetting::Goal3 = 3;
    GameSetting::isAddCoinGemMinigame = 0;
    // The goals are now 1, 2 and 3 seconds. At 1.5 seconds one has been passed, and at 3.5 all
    // three have, which is also what wins the level.
    Level(6, 1, 1);  // no coins earned: the time goals alone decide
    Wait(1.5f);
    EXPECT_EQ(GameSetting::isAddCoinGemMinigame, 1);
    Wait(2.f);
    EXPECT_EQ(GameSetting::isAddCoinGemMinigame, 3);
    Wait(1.f);
    EXPECT_TRUE(Won());
    EXPECT_FALSE(Lost());
}

class LoseRouteTest : public LevelClockTest {};

TEST_F(LoseRouteTest, AShortfallOrBrokenConditionOpensItsRescueFromItsUnlockLevelElseLoses) {
    struct Case {
        const char* what;
        int mode;
        int condition;  // 0 none, 1 patient left, 2 item thrown away
        int playerLevel;
        bool rescue;
        game::DGU_TYPE kind;
    };
    // The serve pair fixes its unlock exactly: level 5 gets the rescue and level 4 does not. The
    // other pairs only bracket theirs, for example time between levels 1 and 6. Goal mode has no
    // rescue even at level 9, so there a shortfall is a plain loss.
    const Case cases[] = {
        {"short serve", 0, 0, 5, true, game::DGU_TYPE::NMC},
        {"short serve, early", 0, 0, 4, false, {}},
        {"short time", 1, 0, 6, true, game::DGU_TYPE::NMT},
        {"short time, early", 1, 0, 1, false, {}},
        {"patient left", 7, 1, 5, true, game::DGU_TYPE::PATIENCE},
        {"patient left, early", 7, 1, 2, false, {}},
        {"item thrown", 7, 2, 9, true, game::DGU_TYPE::NSC},
        {"short goal mode", 5, 0, 9, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The framework has already called SetUp once and will call TearDown once more after the
        // body, so tearing down first keeps the calls paired. It also stops one case's popup,
        // lives and flags from reaching the next.
        TearDown();
        SetUp();
        PlayerLevel(c.playerLevel);
        GameSetting::Cus = 2;
        GameSetting::_CusOutOrder = 2;  // every patient lost: the serve level ends short
        GameSetting::Condition1 = c.condition == 1;
        GameSetting::Condition2 = c.condition == 2;
        game::DataManager::GetInstance()->SetTutorial("NeedMoreCus", 1);
        game::DataManager::GetInstance()->SetTutorial("NeedMoreTime", 1);
        // The goal is 3 and no coins are set, while the clock holds only 0.1 seconds, so the timed
        // cases run out almost at once and fall short.
        Level(c.mode, 2, 3, 0.1f);
        if (c.mode == 5) driver->LoadAnimEndGame(false);  // as if a goal test had ended it short
        // Condition1 and Condition2 only arm the rule; these two flags break it, and they are
        // raised after the level has started so that the running driver meets the breach.
        GameSetting::_CusOut = c.condition == 1;
        GameSetting::_CusTrash = c.condition == 2;
        Wait(1.5f);
        auto* rescue = game::NeedMoreController::Instance();
        EXPECT_EQ(rescue != nullptr, c.rescue);
        if (rescue) {
            EXPECT_EQ(rescue->dguType, c.kind);
        }
        EXPECT_EQ(Lost(), !c.rescue);
        // A rescue offer leaves the lives untouched. The life is taken only when the loss itself
        // opens.
        EXPECT_EQ(Lives(), c.rescue ? kMaxHeart : kMaxHeart - 1);
        EXPECT_TRUE(GameSetting::isPauseGame || GameSetting::isEndGame);
    }
}

// At player level 1 the breach goes straight to a loss. The second frame gives the driver a chance
// to react again to flags that are still set, and the life, the popup and the losing animation
// must each have been counted once.
TEST_F(LoseRouteTest, BothConditionsBreakingInOneFrameLoseOnce) {
    PlayerLevel(1);
    GameSetting::Condition1 = GameSetting::Condition2 = 1;
    Level(7, 1, 0);
    GameSetting::_CusOut = GameSetting::_CusTrash = true;
    Frame();
    Frame();
    EXPECT_EQ(Lives(), kMaxHeart - 1);
    EXPECT_EQ(OpenCount(), 1);
    EXPECT_EQ(std::count(leveltest::calls.begin(), leveltest::calls.end(), "Walker.AniLose"), 1);
}

TEST_F(LoseRouteTest, AFailedAdPassReopensTheLossWithoutCountingItAgain) {
    PlayerLevel(1);
    GameSetting::Cus = 1;
    // The only patient is lost, so the serve level ends short of its goal.
    GameSetting::_CusOutOrder = 1;
    GameSetting::MoreAdsCoinEarning = 42.7f;
    Level(0, 2, 3);
    Wait(1.5f);
    ASSERT_TRUE(Lost());
    ASSERT_EQ(Lives(), kMaxHeart - 1);

    driver->WatchAdsSkipLevel();
    ASSERT_TRUE(game::MaxController::lastRewardedClose);
    // The ad service keeps the callback it was given, and the test plays its part by calling it:
    // false for an ad that failed, true for one watched to the end. After a failure the loss popup
    // returns marked as a reopening, which is why no second life is taken.
    game::MaxController::lastRewardedClose(false);
    Frame();
    EXPECT_EQ(Lives(), kMaxHeart - 1);
    EXPECT_TRUE(game::GameLoseController::isReopenAfterAds);
    EXPECT_TRUE(Lost());

    driver->WatchAdsSkipLevel();
    game::MaxController::lastRewardedClose(true);
    Frame();
    // A completed ad undoes the loss: the life comes back, the win popup opens and the coins
    // become 42, the whole part of 42.7. No key is given for a level passed this way.
    EXPECT_EQ(Lives(), kMaxHeart);
    EXPECT_TRUE(Won());
    EXPECT_EQ(GameSetting::_CoinCusFinish, 42);
    EXPECT_EQ(GameSetting::collectedKey, 0);
    // The ad was asked for twice, yet both counters read 1, so the failed attempt is not recorded.
    EXPECT_EQ(model().common.GetInt("WatchAdsPassLeve"), 1);
    EXPECT_EQ(model().common.GetInt("CountWatchAdsPassLeve"), 1);
}

class EndSequenceTest : public LevelClockTest {};

// Three finished patients meet the goal, so the level ends, but two things hold the popup back:
// doctors still leaving, then patients still in the bar. They are released in that order, and
// clearing the first alone must not open the popup.
TEST_F(EndSequenceTest, TheWinWaitsForLeavingDoctorsThenQueuedPatients) {
    GameSetting::_CusFinishOrder = 3;
    Level(5, 2, 3);
    doctors->leaving = true;
    cus->barEmpty = false;
    Wait(2.f);
    EXPECT_TRUE(GameSetting::isEndGame);
    EXPECT_FALSE(GameSetting::isPauseGame);
    EXPECT_FALSE(Won());
    doctors->leaving = false;
    Wait(0.5f);
    EXPECT_FALSE(Won());
    cus->barEmpty = true;
    Frame();
    Frame();
    EXPECT_TRUE(Won());
    // The log is compared as a whole, so order and repeats both matter: an extra call on an actor,
    // or AniWin arriving once instead of twice, fails the test.
    const std::vector<std::string> expected = {
        "Walker.AniEndGame",      "Doctor.LoadDoctorEndGame", "Devices.DestroyObjCleanBeds",
        "Walker.AniWin",          "Walker.HideTray",          "Walker.AniWin",
        "Devices.RestartDevices", "Walker.AniEndGame",        "Doctor.AniGameWin"};
    EXPECT_EQ(leveltest::calls, expected);
}

// The controller stands alone, with no nurse, doctors, patients or devices, so both endings have
// to get past the absent actors. The popups are checked with no wait, which means they must open
// within the calls themselves.
TEST_F(EndSequenceTest, WinAndLoseSkipEveryMissingActor) {
    GameSetting::Mode = 0;
    auto* bare = engine::GameObject::Create("Hospital1")->AddComponent<game::GameController>();
    Frame();
    bare->InitGameWin();
    EXPECT_TRUE(Won());
    bare->InitGameLose();
    EXPECT_TRUE(Lost());
}

class LeaveAppTest : public LevelClockTest {};

TEST_F(LeaveAppTest, ReturningGivesBackOnlyTheLifeTakenOnLeaving) {
    struct Case {
        const char* what;
        int lives;
        bool unlimited;
        bool endless;
        bool minigame;
        int whileAway;
        int afterReturn;
    };
    // Leaving takes one life and returning gives back that same life. With 0 lives nothing is
    // taken, so the return must not hand out a free one; the same holds for unlimited lives and
    // the minigame, which are not charged at all. Endless mode is charged like a normal level, 2
    // to 1 and back to 2.
    const Case cases[] = {
        {"normal", 3, false, false, false, 2, 3},
        {"full", 5, false, false, false, 4, 5},
        {"no lives", 0, false, false, false, 0, 0},
        {"unlimited", 3, true, false, false, 3, 3},
        {"endless without a life", 0, false, true, false, 0, 0},
        {"endless", 2, false, true, false, 1, 2},
        {"minigame", 2, false, false, true, 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        model().currency.CurrentHeart(c.lives);
        if (c.unlimited) game::HeartController::AddTimeSecondsInfinity(3600, false);
        GameSetting::IsEndLess = c.endless;
        GameSetting::isMiniEndLess = c.minigame;
        Level(7, 1, 0);
        // Away and back are two separate calls, so the lives can be read in between, while the
        // player is gone.
        engine::World::ApplicationPause(true);
        EXPECT_EQ(Lives(), c.whileAway);
        engine::World::ApplicationPause(false);
        EXPECT_EQ(Lives(), c.afterReturn);
        EXPECT_TRUE(GameSetting::isPauseGame);
        EXPECT_NE(game::GamePauseController::Instance(), nullptr);
    }
}

// However the pause popup closes, the level resumes whole: the flag, the figures and the audio.
TEST_F(LeaveAppTest, ClosingThePausePopupResumesTheFiguresAndTheAudio) {
    for (bool byPlay : {false, true}) {
        SCOPED_TRACE(byPlay ? "play" : "close");
        TearDown();
        SetUp();
        Level(7, 1, 0);
        engine::World::ApplicationPause(true);
        engine::World::ApplicationPause(false);
        game::GamePauseController* pause = game::GamePauseController::Instance();
        ASSERT_NE(pause, nullptr);
        ASSERT_TRUE(GameSetting::isPauseGame);
        // Pausing logs calls of its own, so the log is emptied here and the names found below come
        // from closing the popup.
        leveltest::calls.clear();
        if (byPlay)
            pause->OnClickBtnPlay();
        else
            pause->OnClickBtnClose();
        EXPECT_FALSE(GameSetting::isPauseGame);
        EXPECT_TRUE(Has("Nurse.LoadNursePause"));
        EXPECT_TRUE(Has("Doctor.LoadDoctorPause"));
        EXPECT_TRUE(Has("Cus.LoadCusPause"));
        EXPECT_EQ(game::AudioConstant::audioState, game::AudioState::Playing);
    }
}

// The finished level is still charged on leaving, 4 to 3, and refunded on return. What changes is
// the pause popup: it must not open over the win.
TEST_F(LeaveAppTest, LeavingDuringTheWinPopupStillCostsALifeButOpensNoPause) {
    GameSetting::Cus = 0;
    model().currency.CurrentHeart(4);
    Level(0, 2, 0);
    Wait(1.5f);
    ASSERT_TRUE(Won());
    engine::World::ApplicationPause(true);
    EXPECT_EQ(Lives(), 3);
    engine::World::ApplicationPause(false);
    EXPECT_EQ(Lives(), 4);
    EXPECT_EQ(game::GamePauseController::Instance(), nullptr);
}

TEST_F(LeaveAppTest, RestartTearsDownInOrderAndQuitReturnsToTheMap) {
    Level(7, 1, 0);
    // Adds a HUD, so that the check for its removal at the end has something to prove.
    engine::GameObject::Create("HUD")->AddComponent<game::UIGameplay>();
    GameSetting::isUsingRocket = GameSetting::isUsingSuperMachine = true;
    GameSetting::watchedAdsNMC = true;
    Frame();
    leveltest::calls.clear();
    driver->RestartGameplay();
    const std::vector<std::string> expected = {"Nurse.RestartNurse", "Doctor.RestartDoctor", "Cus.RestartCus",
                                               "Devices.RestartDevices"};
    // The actors are restarted in a fixed order, with the devices last. The controller and the HUD
    // are then looked up without running another frame, so their instances must be cleared by the
    // time RestartGameplay returns.
    EXPECT_EQ(leveltest::calls, expected);
    EXPECT_FALSE(GameSetting::isUsingRocket || GameSetting::isUsingSuperMachine ||
                 GameSetting::watchedAdsNMC);
    EXPECT_EQ(game::GameController::Instance(), nullptr);
    EXPECT_EQ(game::UIGameplay::Instance(), nullptr);
}

TEST_F(LeaveAppTest, LeavingAnEndlessMinigameForAHospitalNotDownloadedGoesToTheCurrentMap) {
    GameSetting::isMiniEndLess = true;
    GameSetting::IDHospital(2);
    GameSetting::IDMiniGameHosEndLess = 5;
    Level(6, 1, 100);
    // Set to GAMEPLAY first, so finding MAP afterwards shows that QuitGameplay made the change.
    // The current hospital stays 2 and is not replaced by the minigame's 5.
    GameSetting::STATE_GAME = game::StateGame::GAMEPLAY;
    driver->QuitGameplay();
    EXPECT_EQ(GameSetting::IDHospital(), 2);
    EXPECT_EQ(GameSetting::STATE_GAME, game::StateGame::MAP);
    EXPECT_FALSE(GameSetting::isMiniEndLess);
}

class DifficultyStepTest : public LevelTest {};

TEST_F(DifficultyStepTest, EndlessStepsHandCopiesAndCumulateTheWaits) {
    GameSetting::E_TimeInit = {4, 3, 2};
    GameSetting::E_SpeedCus = {1, 1.5f, 2};
    GameSetting::E_TimeWait = {1, 2, 3};
    GameSetting::E_Weather = {30, 20, 10};
    GameSetting::E_ListCusWays1 = {1, 2};
    GameSetting::E_ListTimeInitWay1 = {5, 6};
    GameSetting::GoalLevel = 50;
    Level(7, 1, 0);
    driver->ControlPlusVariable(1);
    // Repeating the same index tells replaced values from added ones. The spawn time, speed and
    // weather still read as entry 1, which is 3, 1.5 and 20, while the waits grow with the second
    // call too.
    driver->ControlPlusVariable(1);
    EXPECT_FLOAT_EQ(cus->timeCreate, 3);
    EXPECT_FLOAT_EQ(cus->speed, 1.5f);
    EXPECT_FLOAT_EQ(cus->waitCus, 6);
    EXPECT_FLOAT_EQ(cus->waitSos, 16);
    EXPECT_FLOAT_EQ(devices->weather, 20);
    EXPECT_FLOAT_EQ(GameSetting::TimeInit, 3);
    EXPECT_EQ(GameSetting::GoalLevel, 0);
    // The step must hand the spawner its own copy of the list. Adding a way to it here would
    // otherwise lengthen the shared setting and change later steps.
    cus->ways.push_back(9);
    EXPECT_EQ(GameSetting::E_ListCusWays1.size(), 2u);
    driver->ControlPlusVariable(7);  // no such entries: only the goal changes
    EXPECT_FLOAT_EQ(cus->timeCreate, 3);
}

}  // namespace
