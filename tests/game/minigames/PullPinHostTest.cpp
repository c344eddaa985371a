// The pull-pin host: which template a row builds, the counters that decide an attempt, the no-result
// timers, the order between a win and a loss, the retry and the taps that must be refused.
#include <filesystem>
#include <string>

#include "engine/io/Files.h"
#include "engine/templates/Template.h"
#include "game/minigames/UIGameLosePullPin.h"
#include "game/minigames/UIGameWinPullPin.h"
#include "game/minigames/UIPullPinGamePlay.h"
#include "game/minigames/UIPullPinRestart.h"
#include "tests/game/minigames/PullPinTestKit.h"

namespace pullpintest {
namespace {

using game::GameSetting;
using game::PullPinGameController;

TEST_F(PullPinTest, TheRowChoosesTheTemplateAndTheLevelIsClampedAndWrittenBack) {
    struct Case {
        int mode, state, level;
        const char* path;
        int writtenBack;
    };
    // State 0 picks the Mode_1 folder, while 1 and 2 both pick Mode_2. The limits show in the
    // levels: 12 comes back as 11 in Mode_1, 25 as 20 in Mode_2, and 0 or -3 as 1. Mode 2 names no
    // template, so the path is empty and its level 5 stays as it was.
    const Case cases[] = {
        {1, 1, 25, "MiniGamePullPin/Mode_2/GamePlayLv20", 20},
        {0, 0, 0, "MiniGame/MiniGame1", 1},
        {1, 0, 12, "MiniGamePullPin/Mode_1/GamePlayLv11", 11},
        {1, 0, -3, "MiniGamePullPin/Mode_1/GamePlayLv1", 1},
        {1, 2, 7, "MiniGamePullPin/Mode_2/GamePlayLv7", 7},
        {2, 0, 5, "", 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.mode) + "," + std::to_string(c.state) + "," + std::to_string(c.level));
        Values({c.mode, c.state, c.level});
        // Cleared per row, so a rank left by the mode 0 row cannot pass for one written by the
        // next. With mode 0 the rank must equal the clamped level, 1 here for level 0; in the
        // other modes it has to stay 0.
        GameSetting::RankMiniGame = 0;
        EXPECT_EQ(PullPinGameController::ChooseTemplate(), c.path);
        EXPECT_EQ(GameSetting::PinLevel, c.writtenBack);
        EXPECT_EQ(GameSetting::RankMiniGame, c.mode == 0 ? c.writtenBack : 0);
    }
}

TEST_F(PullPinTest, EveryPullPinTemplateOfBothFoldersIsBuiltWithItsPinsAndPlayOpens) {
    for (auto [state, count] :
         {std::pair{0, PullPinGameController::kMode1Count}, std::pair{1, PullPinGameController::kMode2Count}})
        for (int level = 1; level <= count; ++level) {
            SCOPED_TRACE("StateOnOff " + std::to_string(state) + " level " + std::to_string(level));
            // The fixture's own SetUp has already run once before the body starts, so the pair is
            // called in this order to keep the calls matched. Each level then starts from a fresh
            // world and inherits no host or singleton from the level before it.
            TearDown();
            SetUp();
            // A failed ASSERT returns from the whole test body, not just from this pass. The
            // levels after it are then not checked, and the trace above tells which one stopped
            // the run.
            ASSERT_NE(Enter({1, state, level}), nullptr);
            ASSERT_NE(game::PullPinBase::Instance(), nullptr);
            EXPECT_EQ(Host().objGameplay, "GamePlayLv" + std::to_string(level));
            EXPECT_GE(Level().lstPin.size(), 2u);
            EXPECT_TRUE(UntilPlay());
            EXPECT_EQ(game::GameSetting::STATE_GAME, game::StateGame::MINIGAME);
            EXPECT_NE(game::UIPullPinGamePlay::Instance(), nullptr) << "the HUD";
        }
}

// The resources as shipped but for one file: each folder on the way to it is mirrored by links to
// what it holds.
std::string ResourcesWithout(const std::filesystem::path& missing) {
    namespace fs = std::filesystem;
    const fs::path from = engine::Resources::Root();
    const fs::path to = fs::path(::testing::TempDir()) / "ResourcesWithout";
    // Links left by an earlier run have to go first, because create_symlink throws when its name
    // is already taken. remove_all deletes the links themselves and does not follow them, so the
    // shipped files stay untouched.
    fs::remove_all(to);
    fs::path here;
    // For "Moulds/MiniGame/MiniGame3.json" the first pass links the root's entries except Moulds,
    // the second links what Moulds holds except MiniGame, and the third links that folder's
    // entries except the json itself. The missing file is the one name that gets neither a folder
    // nor a link.
    for (const fs::path& part : missing) {
        // The folders on the way must be real directories. Were Moulds itself a link, the links of
        // the next pass would be created inside the shipped resources.
        fs::create_directories(to / here);
        for (const auto& entry : fs::directory_iterator(from / here))
            if (entry.path().filename() != part)
                fs::create_symlink(entry.path(), to / here / entry.path().filename());
        here /= part;
    }
    return to.string();
}

TEST_F(PullPinTest, AMissingTemplateLeadsBackToTheMapAndLeavesNoHost) {
    const std::string shipped = engine::Resources::Root();
    engine::Resources::SetRoot(ResourcesWithout("Moulds/MiniGame/MiniGame3.json"));
    // The cache is cleared on both sides of the swap: here so that a template read from the
    // shipped root cannot hide the missing file, and at the end so that nothing read from the
    // mirror reaches a later test. The checks in between are EXPECTs, so the root is put back even
    // when one of them fails.
    engine::Templates::ClearCache();
    Enter({0, 0, 3});
    Frame();
    EXPECT_EQ(PullPinGameController::Instance(), nullptr);
    EXPECT_EQ(GameSetting::STATE_GAME, game::StateGame::MAP);
    engine::Resources::SetRoot(shipped);
    engine::Templates::ClearCache();
}

TEST_F(PullPinTest, TheIntroOpensPlayAtItsTimeForEachPlayType) {
    for (auto [state, opens] : {std::pair{0, 2.9f}, std::pair{1, 3.f}}) {
        SCOPED_TRACE(state);
        TearDown();
        SetUp();
        Enter({1, state, 1});
        // The opening is bracketed by 0.15 s on either side. For state 0 play must still be closed
        // at 2.75 s and open at 3.05 s; for state 1 the two moments are 2.85 s and 3.15 s.
        Wait(opens - 0.15f);
        EXPECT_FALSE(Host().isPLay);
        Wait(0.3f);
        EXPECT_TRUE(Host().isPLay);
    }
}

TEST_F(PullPinTest, AConditionAndALoseShareOneCounterAndLoseAtTheGoal) {
    // The fourth value, 2, is the goal that both outcomes are measured against. One call of
    // LoadGameCondition and one of LoadGameLose each add 1 to countItemFake, so the second call
    // reaches it whichever of the two comes last.
    Enter({1, 0, 1, 2, 6, 3});
    Host().LoadGameCondition();
    EXPECT_FALSE(Host().isLose) << "1 of 3 bad arrivals";
    Host().LoadGameLose();
    EXPECT_EQ(Host().countItemFake, 2);
    EXPECT_TRUE(Host().isLose) << "2 reaches the goal of 2";
    // The loss is decided at once, but its popup opens about 1 s later. That gap is what lets a
    // win overlap a loss, so isLose and the popup's instance have to be checked separately.
    EXPECT_EQ(game::UIGameLosePullPin::Instance(), nullptr);
    Wait(1.05f);
    EXPECT_NE(game::UIGameLosePullPin::Instance(), nullptr);
}

TEST_F(PullPinTest, ArrivalsDuringTheFlightStartOneWinAndOnePopup) {
    Enter({1, 0, 1, 3});
    // Three arrivals meet the goal of 3, yet isWin waits for the flight to end. The check at 0.2 s
    // falls inside the flight and the one at 0.7 s behind it.
    for (int i = 0; i < 3; ++i) Host().LoadGameWin();
    EXPECT_FALSE(Host().isWin) << "the item flies to the bubble first";
    Wait(0.2f);
    EXPECT_FALSE(Host().isWin);
    Host().LoadGameWin();  // a fourth during the flight (the effect service eases it to about 0.6 s)
    Wait(0.5f);
    EXPECT_TRUE(Host().isWin);
    Host().LoadGameWin();
    // The arrivals after the third still raise the counter, to 5, but must not start a second win.
    // The open count of 1 below would show a second popup.
    EXPECT_EQ(Host().countItemReal, 5);
    Wait(2.6f);
    EXPECT_NE(game::UIGameWinPullPin::Instance(), nullptr);
    EXPECT_EQ(OpenCount(), 1);
}

TEST_F(PullPinTest, PullsWithoutResultLoseOnceEveryPinsTimerRanOutAndAPausedEndIsNotCounted) {
    // Level 5's pins both flip; the second holds bad items over their wrong floor.
    Enter({1, 0, 5, 4, 7, 3});
    ASSERT_TRUE(UntilPlay());
    ASSERT_EQ(Level().lstPin.size(), 2u);
    // A pull's timer runs about 6 s. The taps come at 0 s and 3 s, so the count is 1 at 6.1 s,
    // still 1 at 8.9 s and 2 at 9.1 s. Two is the number of pins in this level, and that is when
    // the attempt is lost.
    TapPin(1);
    Wait(3);
    TapPin(1);  // closed again: a second pull without result
    Wait(3.1f);
    EXPECT_EQ(Host().countPin, 1);
    EXPECT_FALSE(Host().isLose);
    Wait(2.8f);
    EXPECT_FALSE(Host().isLose);
    Wait(0.2f);
    EXPECT_EQ(Host().countPin, 2);
    EXPECT_TRUE(Host().isLose);

    TearDown();
    SetUp();
    Enter({1, 0, 1});
    ASSERT_TRUE(UntilPlay());
    TapPin(1);
    Wait(3);
    // The tap's 6 s end falls inside the pause, which lasts from 3 s to 6.5 s. At 7.5 s the count
    // must still be 0.
    Host().isPause = true;
    Wait(3.5f);
    Host().isPause = false;
    Wait(1);
    EXPECT_EQ(Host().countPin, 0);
}

TEST_F(PullPinTest, AWinAndALoseThatOverlapOpenOnlyThePopupOfTheOneWhoseWaitEndsFirst) {
    // A lose 1 s into a win: the lose popup opens 1 s later and the win finds it.
    Enter({1, 0, 1, 1});
    Host().LoadGameWin();
    Wait(0.5f + 1);
    ASSERT_TRUE(Host().isWin);
    Host().LoadGameLoseFloor();
    Wait(1.05f);
    EXPECT_NE(game::UIGameLosePullPin::Instance(), nullptr);
    Wait(1);
    EXPECT_EQ(game::UIGameWinPullPin::Instance(), nullptr);

    // A win within the 1 s of a lose: the lose popup opens and no win popup follows.
    TearDown();
    SetUp();
    Enter({1, 0, 1, 1});
    Host().LoadGameLoseFloor();
    Wait(0.3f);
    Host().LoadGameWin();
    // The wait has to outlast the flight of about 0.6 s and still end before the loss's popup at 1
    // s. With the 0.3 s before it, this check comes at 0.92 s, so isWin is seen turning true while
    // the loss is already pending.
    Wait(0.62f);
    EXPECT_TRUE(Host().isWin);
    Wait(3);
    EXPECT_NE(game::UIGameLosePullPin::Instance(), nullptr);
    EXPECT_EQ(game::UIGameWinPullPin::Instance(), nullptr);
}

TEST_F(PullPinTest, RetryBuildsTheSameLevelAgainWithCountersAtZeroAndWaitsForItsIntro) {
    Enter({1, 0, 1});
    ASSERT_TRUE(UntilPlay());
    // Raises countItemFake to 1 first, so that the zero found after the retry proves a reset and
    // not merely an untouched counter.
    Host().LoadGameCondition();
    Host().LoadGameLoseFloor();
    Wait(1.1f);
    game::UIGameLosePullPin* lose = game::UIGameLosePullPin::Instance();
    ASSERT_NE(lose, nullptr);
    // The id is copied before the retry because the old level is destroyed by it. Afterwards a
    // differing id proves that a new level was built and the old one was not reused.
    const engine::ObjectId before = Level().Id();
    lose->ClickRetry();
    // The rebuild takes two steps: after one frame the old level is gone and nothing has replaced
    // it, and within another 0.12 s the new one stands. Code that runs between the two finds no
    // level instance.
    Frame();
    EXPECT_EQ(game::PullPinBase::Instance(), nullptr) << "the old level is gone";
    Wait(0.12f);
    ASSERT_NE(game::PullPinBase::Instance(), nullptr);
    EXPECT_NE(Level().Id(), before);
    EXPECT_EQ(Host().objGameplay, "GamePlayLv1");
    EXPECT_EQ(Host().countItemFake, 0);
    EXPECT_FALSE(Host().isLose || Host().isWin || Host().isPLay);
    TapPin(0);
    EXPECT_FALSE(Pin(0)->isStart) << "the intro is still running";
    ASSERT_TRUE(UntilPlay());
    TapPin(0);
    EXPECT_TRUE(Pin(0)->isStart);
}

TEST_F(PullPinTest, TapsAreRefusedDuringTheIntroAPauseAfterTheOutcomeAndOnALockedPin) {
    struct Case {
        const char* name;
        int level;
        size_t pin;
        void (*set)(PullPinGameController&);
    };
    const Case cases[] = {
        {"intro", 1, 0, nullptr},
        {"pause", 1, 0, [](PullPinGameController& h) { h.isPause = true; }},
        {"won", 1, 0, [](PullPinGameController& h) { h.isWin = true; }},
        {"lost", 1, 0, [](PullPinGameController& h) { h.isLose = true; }},
        {"locked", 10, 3, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        Enter({1, 0, c.level, 6, 10, 3});
        if (std::string(c.name) != "intro") {
            ASSERT_TRUE(UntilPlay());
        }
        if (c.set) c.set(Host());
        // At level 10 the lock on pin 3 is not in place until some pin has been tapped, so pin 0
        // is pulled first. That pull is accepted and starts a timer of its own, which is why this
        // row expects one more in countPin.
        if (c.level == 10) TapPin(0);  // any tap applies the lock: pin 3 waits for pin 2
        const int before = Host().countPin;
        TapPin(c.pin);
        EXPECT_FALSE(Pin(c.pin)->isStart);
        // Longer than the 6 s timer, so a refused tap that had started one would show up in
        // countPin. In the intro row the wait also runs past the opening of play, and the early
        // tap must not take effect then.
        Wait(6.5f);
        if (std::string(c.name) == "intro" || std::string(c.name) == "locked") {
            EXPECT_EQ(Host().countPin, before + (c.level == 10 ? 1 : 0)) << "only the accepted tap counts";
        }
    }
}

TEST_F(PullPinTest, LevelTenUnlocksItsFourthPinOnceTheThirdIsPulled) {
    Enter({1, 0, 10, 6, 10, 3});
    ASSERT_TRUE(UntilPlay());
    TapPin(0);
    // isRun set to true is what holds the pin back here. The first tap on another pin sets it,
    // pulling pin 2 clears it, and after that pin 3 accepts a tap.
    EXPECT_TRUE(Pin(3)->isRun);
    TapPin(2);
    EXPECT_FALSE(Pin(3)->isRun);
    TapPin(3);
    EXPECT_TRUE(Pin(3)->isStart);
}

TEST_F(PullPinTest, TheSpeedRuleShowsItsObjectOnlyWhenPinsOneAndTwoGoBeforePinZero) {
    for (bool zeroFirst : {false, true}) {
        SCOPED_TRACE(zeroFirst ? "pin 0 first" : "pins 1 and 2 first");
        TearDown();
        SetUp();
        GameSetting::PlusSpeed = 1;
        Enter({1, 0, 8, 5, 8, 4});
        ASSERT_TRUE(UntilPlay());
        ASSERT_TRUE(Level().addSpeed);
        const std::vector<size_t> order =
            zeroFirst ? std::vector<size_t>{0, 1, 2} : std::vector<size_t>{2, 1, 0};
        for (size_t i : order) {
            // Marked as a tap marks it, so the outcome of what falls cannot stop the sequence.
            Pin(i)->isStart = true;
            // The rule is evaluated after every pin and not just at the end. In the order 2, 1, 0
            // the second call finds pins 1 and 2 started and pin 0 not, which shows the object; it
            // must still be shown after pin 0 goes. With pin 0 first that state does not occur.
            Level().SetClick();
        }
        EXPECT_EQ(Level().addSpeed->activeSelf(), !zeroFirst);
    }
}

TEST_F(PullPinTest, TheHomeButtonPausesUnlessTheOutcomeIsDecidedOrEveryPinsTimerRanOut) {
    struct Case {
        const char* name;
        bool win, lose, allUsed, pauses;
    };
    const Case cases[] = {{"in play", false, false, false, true},
                          {"won", true, false, false, false},
                          {"lost", false, true, false, false},
                          {"every pin used", false, false, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        Enter({1, 0, 1});
        ASSERT_TRUE(UntilPlay());
        Host().isWin = c.win, Host().isLose = c.lose;
        // Sets the count to the number of pins directly, in place of waiting about 6 s for the
        // timers to run out. The button must then neither pause nor open the restart popup.
        if (c.allUsed) Host().countPin = static_cast<int>(Level().lstPin.size());
        Tap(game::UIPullPinGamePlay::Instance()->btnHome->gameObject());
        EXPECT_EQ(Host().isPause, c.pauses);
        EXPECT_EQ(game::UIPullPinRestart::Instance() != nullptr, c.pauses);
    }
}

TEST_F(PullPinTest, TheRestartPopupContinuesOrLeavesAndTheBackKeyPausesAndResumes) {
    Enter({1, 0, 1});
    ASSERT_TRUE(UntilPlay());
    BackKey();
    EXPECT_TRUE(Host().isPause);
    ASSERT_NE(game::UIPullPinRestart::Instance(), nullptr);
    Wait(0.6f);
    BackKey();
    // The pause ends with the key press itself, while the popup may take up to the following 0.6 s
    // to disappear. Play therefore already runs while the popup is closing.
    EXPECT_FALSE(Host().isPause) << "the back key pressed the popup's close";
    Wait(0.6f);
    EXPECT_EQ(game::UIPullPinRestart::Instance(), nullptr);

    Tap(game::UIPullPinGamePlay::Instance()->btnHome->gameObject());
    Wait(0.6f);
    Tap(game::UIPullPinRestart::Instance()->btnRetry->gameObject());
    EXPECT_FALSE(Host().isPause);
    Wait(0.6f);
    Tap(game::UIPullPinGamePlay::Instance()->btnHome->gameObject());
    Wait(0.6f);
    Tap(game::UIPullPinRestart::Instance()->btnCancel->gameObject());
    EXPECT_EQ(PullPinGameController::Instance(), nullptr) << "the host leads back to the map";
    EXPECT_EQ(game::UIPullPinGamePlay::Instance(), nullptr);
    EXPECT_EQ(GameSetting::STATE_GAME, game::StateGame::MAP);
}

}  // namespace
}  // namespace pullpintest
