// Restart and quit from the pause popup: where each level kind goes back in, which kinds cost a life,
// and the racing warning shown once, before anything changes.
#include "game/core/I18nExtension.h"
#include "game/events/racing/EventRacingWarning.h"
#include "game/levelend/QuitGameplayController.h"
#include "game/levelend/RestartGameplayController.h"
#include "game/popups/UIConstants.h"
#include "game/upgrade/UpgradeController.h"
#include "tests/game/levelend/pause/PauseKit.h"

namespace {

using game::GameSetting;
using game::QuitGameplayController;
using game::RestartGameplayController;
using pausetest::PauseTest;

// The level kinds as the game keeps them: three separate flags, with Normal meaning that none of
// them is set.
enum class Kind { Normal, Endless, MinigameEndless, EmergencyRush };

// Writes all three flags every time, so choosing a kind also clears the one before and two can't
// be on together.
void SetKind(Kind kind) {
    GameSetting::IsEndLess = kind == Kind::Endless;
    GameSetting::isMiniEndLess = kind == Kind::MinigameEndless;
    GameSetting::isEmergencyRush = kind == Kind::EmergencyRush;
}

class RestartQuitTest : public PauseTest {
public:
    // The flags are statics and would turn the next test's level into another kind, so they go
    // back to Normal before the base tears down.
    void TearDown() override {
        SetKind(Kind::Normal);
        PauseTest::TearDown();
    }
    // Uses the pause popup that is already open or starts a paused level first. Since that may
    // start the level, a test sets its kind, player level and lives before calling this. The
    // result is null when the popup did not open, which callers check.
    RestartGameplayController* OpenRestart() {
        if (!game::GamePauseController::Instance()) Pause();
        game::GamePauseController::Instance()->OnClickBtnRestart();
        Frame();
        return RestartGameplayController::Instance();
    }
    // The same road as OpenRestart through the quit button, and the same rule about setting things
    // up first.
    QuitGameplayController* OpenQuit() {
        if (!game::GamePauseController::Instance()) Pause();
        game::GamePauseController::Instance()->OnClickBtnQuit();
        Frame();
        return QuitGameplayController::Instance();
    }
    // The screen may not exist yet or may exist but be switched off, itself or through a parent;
    // both count as not shown.
    bool UpgradeScreenShown() {
        game::UpgradeController* screen = opener().upgradeController.Get();
        return screen && screen->gameObject()->activeInHierarchy();
    }
    // Either of the two popups will do, so a row does not say which of them the restart leads to.
    bool LevelPopupShown() {
        return opener().IsActivePopup(game::UIConstants::UISellectLevelNew) ||
               opener().IsActivePopup(game::UIConstants::UIGoal);
    }
};

// One restart and where it must end. In each row exactly one of levelPopup, upgradeScreen and
// onMap is true, since those are the three places a restart can lead to here.
struct RestartCase {
    const char* what;
    Kind kind;
    int abTest;
    int playerLevel;  // the upgrade screen unlocks at level 5
    int lives;
    int livesAfter;
    bool levelPopup, upgradeScreen, onMap;
};

class RestartRoadTest : public RestartQuitTest, public ::testing::WithParamInterface<RestartCase> {};

// Two rows traced: a normal level at player level 10 with abTest 0 goes from 3 lives to 2 and
// shows the level popup; with abTest 1 it costs the same life but shows the upgrade screen.
TEST_P(RestartRoadTest, EachKindGoesBackInItsOwnWayAndOnlyNormalAndEndlessLevelsCostALife) {
    const RestartCase& c = GetParam();
    PlayerLevel(c.playerLevel);
    config().tableGameConfig.ControlUpgrade_ABTest = c.abTest;
    model().currency.CurrentHeart(c.lives);
    SetKind(c.kind);
    RestartGameplayController* restart = OpenRestart();
    ASSERT_NE(restart, nullptr);
    // Set by hand after the level has started, with no tap on the booster panel, so the check
    // below sees the confirm itself clear it.
    GameSetting::isUsingRocket = true;
    restart->OnClickBtnRestart();
    // These two checks run before any frame: closing the pause popup and giving up the boosters
    // belong to the confirm itself and not to what follows later.
    EXPECT_EQ(game::GamePauseController::Instance(), nullptr) << "the pause popup goes at once";
    EXPECT_FALSE(GameSetting::isUsingRocket) << "the armed boosters are given up";
    // The rest of the road takes time, so the lives and the screens are compared only once it has
    // had two seconds.
    Wait(2.f);
    EXPECT_EQ(RestartGameplayController::Instance(), nullptr);
    EXPECT_EQ(Lives(), c.livesAfter);
    EXPECT_EQ(LevelPopupShown(), c.levelPopup);
    EXPECT_EQ(UpgradeScreenShown(), c.upgradeScreen);
    // Compares two truth values, so a row fails both when the map is missing and when it comes up
    // unasked.
    EXPECT_EQ(GameSetting::STATE_GAME == game::StateGame::MAP, c.onMap);
    if (!c.onMap) {
        EXPECT_NE(game::GameController::Instance(), nullptr) << "the hospital was built again";
    }
}

// The rows work in pairs. Levels 4 and 10 stand on either side of the unlock level 5 from SetUp,
// and abTest 0 against 1 decides the screen at level 10. The endless minigame gets the upgrade
// screen even with abTest 0. The last row starts with no lives and must stay at 0, not fall to -1.
INSTANTIATE_TEST_SUITE_P(
    Cases, RestartRoadTest,
    ::testing::Values(
        RestartCase{"below the upgrade level: the level popup", Kind::Normal, 0, 4, 3, 2, true, false, false},
        RestartCase{"replayed through the level start", Kind::Normal, 0, 10, 3, 2, true, false, false},
        RestartCase{"the upgrade screen comes first", Kind::Normal, 1, 10, 3, 2, false, true, false},
        RestartCase{"an endless level costs a life too", Kind::Endless, 1, 10, 3, 2, false, true, false},
        RestartCase{"the endless minigame is free", Kind::MinigameEndless, 0, 10, 3, 3, false, true, false},
        RestartCase{"an emergency rush is left, free", Kind::EmergencyRush, 0, 10, 3, 3, false, false, true},
        RestartCase{"without lives back to the map", Kind::Normal, 0, 10, 0, 0, false, false, true}),
    [](const auto& info) { return std::to_string(info.index); });

TEST_F(RestartQuitTest, CancelLeavesThePausePopupAndTheLevelAsTheyWere) {
    RestartGameplayController* restart = OpenRestart();
    ASSERT_NE(restart, nullptr);
    // Turned on so that a cancel which gave up the boosters, as the confirm does, would be
    // noticed.
    GameSetting::isUsingRocket = true;
    restart->OnClickBtnCancel();
    Frame();
    EXPECT_EQ(RestartGameplayController::Instance(), nullptr);
    EXPECT_NE(game::GamePauseController::Instance(), nullptr);
    EXPECT_TRUE(GameSetting::isPauseGame);
    EXPECT_TRUE(GameSetting::isUsingRocket);
    // Opening the question must cost nothing either; a life goes with the confirm.
    EXPECT_EQ(Lives(), kMaxHeart);
}

// The lives lost are counted from a full set, kMaxHeart, which is what these tests begin with.
struct QuitCase {
    const char* what;
    Kind kind;
    int livesLost;
};

class QuitRoadTest : public RestartQuitTest, public ::testing::WithParamInterface<QuitCase> {};

TEST_P(QuitRoadTest, QuittingLeavesForTheMapAndOnlyTheEndlessMinigameIsFree) {
    const QuitCase& c = GetParam();
    SetKind(c.kind);
    QuitGameplayController* quit = OpenQuit();
    ASSERT_NE(quit, nullptr);
    // Any number but 0 would do: it makes the clearing visible, which must have happened before
    // the next frame runs.
    GameSetting::pointWcbTask2 = 4;
    quit->OnClickBtnQuit();
    EXPECT_EQ(GameSetting::pointWcbTask2, 0);
    EXPECT_EQ(game::GamePauseController::Instance(), nullptr);
    Wait(2.f);
    EXPECT_EQ(QuitGameplayController::Instance(), nullptr);
    EXPECT_EQ(game::GameController::Instance(), nullptr);
    EXPECT_EQ(Lives(), kMaxHeart - c.livesLost);
    // The recorder is not cleared in this test, so this asks for exactly one level end over the
    // whole run, the level's start and the pause included.
    const auto ends = game::AnalyticsRecorder::CallsOf("TrackLevelEnd");
    EXPECT_EQ(ends.size(), 1u) << "the level end is reported as not won";
}

INSTANTIATE_TEST_SUITE_P(Cases, QuitRoadTest,
                         ::testing::Values(QuitCase{"normal", Kind::Normal, 1},
                                           QuitCase{"endless", Kind::Endless, 1},
                                           QuitCase{"endless minigame", Kind::MinigameEndless, 0}),
                         [](const auto& info) { return std::to_string(info.index); });

// The state is set before each question opens because the text is chosen then. The expected text
// is looked up by its term, so a changed translation does not break the test.
TEST_F(RestartQuitTest, TheQuitQuestionFollowsTheGameState) {
    for (auto [state, term] : {std::pair{game::StateGame::MINIGAME, "MiniGame/Quitgame"},
                               std::pair{game::StateGame::GAMEPLAY, "Quit_warning"}}) {
        GameSetting::STATE_GAME = state;
        QuitGameplayController* quit = OpenQuit();
        ASSERT_NE(quit, nullptr);
        EXPECT_EQ(quit->txtContent.Get()->text(), game::I18nExtension::GetTextI18n(term));
        // Closes this question so the next round opens a new one with its own text.
        quit->OnClickBtnCancel();
        Frame();
    }
}

// Confirms once with racing points at stake: the warning opens and nothing else happens.
template <class Popup>
void ExpectWarningOnly(Popup* popup, void (Popup::*confirm)(), int lives) {
    (popup->*confirm)();
    // Callers must have staged the race with a score of 7 and turned the rocket on, since the
    // checks below compare with just those values. The lives are passed in to show that the
    // warning alone takes none.
    popuptest::PopupTest::Frame();
    ASSERT_NE(game::EventRacingWarning::Instance(), nullptr);
    EXPECT_NE(game::GamePauseController::Instance(), nullptr);
    EXPECT_EQ(game::EventRacingManager::score, 7);
    EXPECT_TRUE(GameSetting::isUsingRocket) << "a warning the player may cancel keeps the boosters";
    EXPECT_EQ(leveltest::LevelTest::Lives(), lives);
}

TEST_F(RestartQuitTest, TheRacingWarningComesOnceAndItsCloseGoesOnWithThePointsGivenUp) {
    for (bool restart : {true, false}) {
        SCOPED_TRACE(restart ? "restart" : "quit");
        // Staged anew in each round, because the round before ended with the points given up.
        racingstage::Stage(1, true);
        game::EventRacingManager::score = 7;
        GameSetting::isUsingRocket = true;
        if (restart)
            ExpectWarningOnly(OpenRestart(), &RestartGameplayController::OnClickBtnRestart, kMaxHeart);
        else
            ExpectWarningOnly(OpenQuit(), &QuitGameplayController::OnClickBtnQuit, kMaxHeart);
        // Closing the warning counts as agreement: the score is 0 and the pause popup gone before
        // another frame runs, with no second tap on the confirm.
        game::EventRacingWarning::Instance()->OnClickBtnClose();
        EXPECT_EQ(game::EventRacingManager::score, 0);
        EXPECT_EQ(game::GamePauseController::Instance(), nullptr) << "the confirm went ahead";
        Wait(2.f);
        // One life and not two: the confirm that was held up and the one that went on are a single
        // loss.
        EXPECT_EQ(Lives(), kMaxHeart - 1);
        // Readies the next round. The lives are filled up, as it expects a full set again; a
        // driver is destroyed if one is left, as after a restart that built the level anew; and
        // closing the windows makes the next opening begin with a fresh pause.
        model().currency.CurrentHeart(kMaxHeart);
        if (game::GameController* d = game::GameController::Instance()) engine::Destroy(d->gameObject());
        opener().ClearAllPopWindows();
        Frame();
    }
}

// The warning's other button. OK takes away only the warning and leaves the quit popup waiting, so
// leaving needs a second confirm, and that one gives up the points.
TEST_F(RestartQuitTest, AfterTheWarningsOkASecondConfirmGoesAheadWithoutWarningAgain) {
    racingstage::Stage(1, true);
    game::EventRacingManager::score = 7;
    GameSetting::isUsingRocket = true;
    QuitGameplayController* quit = OpenQuit();
    ExpectWarningOnly(quit, &QuitGameplayController::OnClickBtnQuit, kMaxHeart);
    game::EventRacingWarning::Instance()->OnClickBtnOK();
    Frame();
    // The very same popup must still be there, which is also what allows the pointer to be used
    // again below.
    ASSERT_EQ(QuitGameplayController::Instance(), quit);
    quit->OnClickBtnQuit();
    Frame();
    EXPECT_EQ(game::EventRacingWarning::Instance(), nullptr);
    EXPECT_EQ(game::EventRacingManager::score, 0);
    Wait(2.f);
    EXPECT_EQ(game::GameController::Instance(), nullptr);
    // The first confirm, stopped by the warning, took nothing, so the two together cost one life.
    EXPECT_EQ(Lives(), kMaxHeart - 1);
}

}  // namespace
