// The lives on a fake local clock: taking and adding, unlimited periods and parked seconds, and the
// top bar's refill, check and countdown ticks with the lives text.
#include "engine/ui/Text.h"
#include "game/core/GameUtils.h"
#include "game/level/ManagerHospital.h"
#include "game/map/TopbarMapController.h"
#include "tests/game/level/LevelTestKit.h"

namespace {

using game::DateTime;
using game::DateTimeUtils;
using game::HeartController;
using leveltest::LevelTest;
using namespace std::chrono_literals;

// Two clocks are in play. HeartController reads `now`, which moves only when a test changes it,
// while Wait runs the game's own time and so drives the once-a-second ticks. A test of a tick
// therefore moves `now` first and then waits.
class LivesTest : public LevelTest {
public:
    DateTime now{};
    void SetUp() override {
        LevelTest::SetUp();
        DateTimeUtils::TryParseExactFormat("2026/03/10 12:00:00", now);
        // The lambda captures the fixture and not a copy of the time, so a later `now += ...` is
        // seen at once without setting the clock again.
        HeartController::SetLocalClock([this] { return now; });
    }
    // A missing key reads as "", so comparing with "" is how the tests check that a stored time
    // was removed.
    std::string Stored(const char* key) { return model().currency.GetString(key, ""); }
    void StoreStart(DateTime start) {
        model().currency.SetString(HeartController::kKeyTimeHeart, DateTimeUtils::ToStringFormatExact(start));
    }
    // Builds a top bar with just the lives text. The text is attached before the frame runs, so it
    // is already in place when the bar gets its first frame.
    game::TopbarMapController* Bar() {
        auto* bar = engine::GameObject::Create("Topbar")->AddComponent<game::TopbarMapController>();
        bar->txtHeart =
            engine::GameObject::Create("txtHeart", bar->gameObject())->AddComponent<engine::Text>();
        Frame();
        return bar;
    }
    std::string Text(game::TopbarMapController* bar) { return bar->txtHeart->text(); }
};

// A period belongs to the first missing life. Going from 1 to 0 lives stores 12:00:00, and a
// second take at 0 lives changes neither the count nor the start. During unlimited time, taking a
// life costs nothing and starts no period.
TEST_F(LivesTest, TakingALifeStartsThePeriodOnceAndNothingWhileUnlimited) {
    model().currency.CurrentHeart(1);
    HeartController::MinusHeart(true);
    EXPECT_EQ(Lives(), 0);
    EXPECT_EQ(Stored(HeartController::kKeyTimeHeart), "2026/03/10 12:00:00");
    // Moves the clock so that a restarted period would show up as 12:01:30.
    now += 90s;
    HeartController::MinusHeart(true);
    EXPECT_EQ(Lives(), 0);
    EXPECT_EQ(Stored(HeartController::kKeyTimeHeart), "2026/03/10 12:00:00");

    model().currency.CurrentHeart(3);
    // Removes the start left by the first half; otherwise the last check could not tell whether
    // this MinusHeart wrote one.
    HeartController::DeleteKeyCountTime();
    HeartController::AddTimeSecondsInfinity(1, false);
    HeartController::MinusHeart(true);
    EXPECT_EQ(Lives(), 3);
    EXPECT_EQ(Stored(HeartController::kKeyTimeHeart), "");
}

// The cap holds from both sides: 7 + 1 comes down to 5, and 2 + INT_MAX, which does not fit in an
// int, also ends at 5.
TEST_F(LivesTest, AddingCapsAtTheMaximumWithoutOverflow) {
    model().currency.CurrentHeart(7);  // above the maximum after a gold pass ended
    HeartController::AddHeart(1, false);
    EXPECT_EQ(Lives(), kMaxHeart);
    model().currency.CurrentHeart(2);
    HeartController::AddHeart(INT_MAX, false);
    EXPECT_EQ(Lives(), kMaxHeart);
    // A configured restore time of 0 is read as 1, so a period never has zero length here.
    config().tableGameConfig.RestoreTime = 0;
    EXPECT_EQ(HeartController::GetRestoreTime(), 1);
    HeartController::SetNumHeart(3);
    EXPECT_EQ(Lives(), 3);
    EXPECT_TRUE(HeartController::CheckHasTimeHeart());
}

// With 500 ms left the stored end is 12:00:00, which is already now, so 3600 seconds count from
// now and end at 13:00:00. With 600 seconds left the end is 12:10:00, and the same grant extends
// it to 13:10:00.
TEST_F(LivesTest, UnlimitedTimeExtendsFromItsEndOnlyWhileASecondRemains) {
    struct Case {
        std::chrono::milliseconds left;
        const char* end;
    };
    for (const Case& c : {Case{500ms, "2026/03/10 13:00:00"}, Case{600s, "2026/03/10 13:10:00"}}) {
        model().currency.SetString(HeartController::kKeyTimeInfinity,
                                   DateTimeUtils::ToStringFormatExact(now + c.left));
        // The stored text drops the fraction: half a second left is stored as the whole second now.
        HeartController::AddTimeSecondsInfinity(3600, true);
        EXPECT_EQ(Stored(HeartController::kKeyTimeInfinity), c.end);
    }
    model().currency.SetString(HeartController::kKeyTimeInfinity, "not a time");
    // An unreadable end counts as no time left, and the read itself removes the key, so this call
    // has to come before the check of the stored text.
    EXPECT_EQ(HeartController::GetTotalTimeRemainInfinity(), 0);
    EXPECT_EQ(Stored(HeartController::kKeyTimeInfinity), "");
}

TEST_F(LivesTest, QuietUnlimitedGrantsParkTheirSumUntilTheBarFoldsThem) {
    // Two grants of 1800 seconds add up to 3600 parked seconds, while the real end of the
    // unlimited time stays unset.
    for (int i = 0; i < 2; ++i)
        game::GameUtils::SaveGameRewardItem(game::GameRewardItem::CreateNew(4, 1800, 0), "Test",
                                            game::TYPE_ECONOMY::EARN, "", false);
    EXPECT_EQ(HeartController::TimeSecondsInfinityBackup(), 3600);
    EXPECT_EQ(Stored(HeartController::kKeyTimeInfinity), "");
    auto* bar = Bar();
    // The refresh turns the parked seconds into a real end time and empties the store. The clock
    // has not moved, so the full 3600 seconds remain.
    bar->RefreshHeart();
    EXPECT_EQ(HeartController::TimeSecondsInfinityBackup(), 0);
    EXPECT_EQ(HeartController::GetTotalTimeRemainInfinity(), 3600);
    EXPECT_EQ(bar->heartState, game::TopbarMapController::HeartState::Infinity);
    EXPECT_EQ(Text(bar), game::GameUtils::GetShortTimeString(3600));
}

// Only whole periods give lives back, capped at the missing ones. After 2.9 periods 2 lives become
// 4, and the new period starts at the tick, so the 0.9 left over is dropped. A start that can't be
// read, or one from the year 1, fills the lives up.
TEST_F(LivesTest, TheRefillTickReturnsWholePeriodsAndRestartsThePeriodAtTheTick) {
    struct Case {
        const char* what;
        int lives;
        std::string start;  // "" for a period `elapsed` seconds ago
        int elapsed;
        int livesAfter;
        // True when the stored start must become the time of the tick. It is false both where the
        // start must stay untouched and where full lives remove it.
        bool periodRestarted;
        const char* text;
    };
    const Case cases[] = {
        {"2 missing, one period", 3, "", kRestore, 4, true, "4/5"},
        {"3 missing, 2.9 periods", 2, "", kRestore * 29 / 10, 4, true, "4/5"},
        {"1 missing, many periods", 4, "", kRestore * 50, 5, false, "Full"},
        {"short of a period", 0, "", kRestore - 1, 0, false, "0/5"},
        {"unreadable start", 1, "garbage", 0, 5, false, "Full"},
        {"start far in the past", 1, "0001/01/01 00:00:00", 0, 5, false, "Full"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Run by hand to give each case a fresh model. The last case is left set up for the test
        // framework's own TearDown.
        TearDown();
        SetUp();
        model().currency.CurrentHeart(c.lives);
        if (c.start.empty())
            StoreStart(now - std::chrono::seconds(c.elapsed));
        else
            model().currency.SetString(HeartController::kKeyTimeHeart, c.start);
        // Read before the bar exists, because its frame or the tick may already rewrite the start.
        const std::string before = Stored(HeartController::kKeyTimeHeart);
        auto* bar = Bar();
        bar->UpdateHeartTime();
        EXPECT_EQ(Lives(), c.livesAfter);
        EXPECT_EQ(Text(bar), c.text);
        if (c.livesAfter == kMaxHeart) {
            EXPECT_EQ(Stored(HeartController::kKeyTimeHeart), "");
        } else {
            EXPECT_EQ(Stored(HeartController::kKeyTimeHeart),
                      c.periodRestarted ? DateTimeUtils::ToStringFormatExact(now) : before);
        }
    }
}

// The refill period runs on beneath the unlimited time. It started 100 seconds before the test, so
// after 3 seconds and one more kRestore a whole period has passed and 3 lives become 4.
TEST_F(LivesTest, TheClockTicksEverySecondAndEndsUnlimitedIntoRefilling) {
    model().currency.CurrentHeart(3);
    StoreStart(now - 100s);
    HeartController::AddTimeSecondsInfinity(2, false);
    auto* bar = Bar();
    bar->UpdateHeartTime();
    EXPECT_EQ(bar->heartState, game::TopbarMapController::HeartState::Infinity);
    // Passes the end of the 2 unlimited seconds; the wait then lets one tick notice it.
    now += 3s;
    Wait(1.1f);
    EXPECT_EQ(bar->heartState, game::TopbarMapController::HeartState::Normal);
    EXPECT_EQ(Text(bar), "3/5");
    now += std::chrono::seconds(kRestore);  // the old period's start still counts
    Wait(1.1f);
    EXPECT_EQ(Lives(), 4);
    EXPECT_EQ(Text(bar), "4/5");
}

// Reaching the maximum on the repeater's first step stops it: a life lost afterwards starts a period of
// its own instead of being given back at once on the old period.
TEST_F(LivesTest, ReachingFullOnTheFirstRefillStepLeavesNoRepeaterOnTheOldPeriod) {
    model().currency.CurrentHeart(4);
    // One period and 5 seconds have passed, so the very first step gives the missing life back and
    // reaches the maximum.
    StoreStart(now - std::chrono::seconds(kRestore + 5));
    auto* bar = Bar();
    bar->SetStatusHeartNormal();
    EXPECT_EQ(Lives(), kMaxHeart);
    HeartController::MinusHeart(true);
    // Long enough for two ticks. A repeater still using the old start would raise the lives to 5
    // here.
    Wait(2.1f);
    EXPECT_EQ(Lives(), kMaxHeart - 1);
    EXPECT_EQ(Stored(HeartController::kKeyTimeHeart), DateTimeUtils::ToStringFormatExact(now));
}

// The map and its levels run the lives clock without a top bar: the hospital manager of the scene
// carries it, and it gives lives back once a second of real time on the device's clock.
TEST_F(LivesTest, LivesComeBackInTheRunningGameWithoutATopBar) {
    engine::GameObject::Create("ManagerHospital")->AddComponent<game::ManagerHospital>();
    model().currency.CurrentHeart(kMaxHeart);
    HeartController::MinusHeart(true);
    HeartController::MinusHeart(true);
    ASSERT_EQ(Lives(), kMaxHeart - 2);
    Frame();
    // One second short of a period, so the tick during the wait must give nothing back.
    now += std::chrono::seconds(kRestore - 1);
    Wait(1.1f);
    EXPECT_EQ(Lives(), kMaxHeart - 2);
    // Now kRestore + 1 seconds have passed. One life returns and the next period starts at this
    // time, not a second earlier.
    now += 2s;
    Wait(1.1f);
    EXPECT_EQ(Lives(), kMaxHeart - 1);
    EXPECT_EQ(Stored(HeartController::kKeyTimeHeart), DateTimeUtils::ToStringFormatExact(now));
    // A full period counted from that restart; the last missing life returns and the stored start
    // is removed.
    now += std::chrono::seconds(kRestore);
    Wait(1.1f);
    EXPECT_EQ(Lives(), kMaxHeart);
    EXPECT_EQ(Stored(HeartController::kKeyTimeHeart), "");
}

}  // namespace
