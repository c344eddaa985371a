// The three-day welcome-back event's rules on the test clock: the entry check's absence measure, the
// reward claim with its bonus periods, the day windows and task choice, the scoring by day window,
// the bonus expiry and the reset after day 3.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/net/Reachability.h"
#include "game/daily/TableItemWCB.h"
#include "game/daily/TableRewardWCB.h"
#include "game/daily/WelcomeBackController.h"
#include "game/services/AnalyticsRecorder.h"
#include "game/services/SkeletonIRVExample.h"
#include "tests/game/daily/DailyTestKit.h"

namespace game {
namespace {

using dailytest::At;

// Runs the rules without any popup, online and with a known server clock. An absence of 432000 s,
// five days, makes the event due.
class WelcomeBackRules : public dailytest::DailyWorld {
protected:
    void SetUp() override {
        DailyWorld::SetUp();
        engine::GameObject::Create("Reachability")->AddComponent<SkeletonIRVExample>();
        engine::Reachability::SetOverride(true);
        GameSetting::TimeWelcomeBack = 432000;
    }
    void TearDown() override {
        // The override is global, so it is lifted here to keep it out of later tests.
        engine::Reachability::SetOverride(std::nullopt);
        DailyWorld::TearDown();
    }
    DataWelcomeBack& store() { return model().welcomeBack; }
    // Moves the server clock to `seconds` after the fixture's day.
    static void Clock(long long seconds) {
        TimeUtils::SyncServerTime(At(dailytest::kNow) + std::chrono::seconds(seconds));
    }
    // The time of the last check that counted, as saved text; empty if there has been none.
    std::string Stamp() { return model().common.GetString("Time_WelcomeBack", ""); }
    // The reward claimed and the programme shown at `seconds`.
    void Running(long long seconds = 0) {
        Clock(seconds);
        WelcomeBackController::ClaimRewardWelcomeBack();
        // Called for what it sets up, as showing the programme would; nothing here reads a result.
        // It comes after the claim, before which no points count.
        WelcomeBackController::GetTimeClose();
    }
};

TEST_F(WelcomeBackRules, TheAbsenceIsMeasuredFromTheLastTestOnTheServerClock) {
    EXPECT_FALSE(WelcomeBackController::CheckShowWelcomBack()) << "the first visit only starts the measure";
    EXPECT_EQ(Stamp(), dailytest::kNow);
    // One second short of five days. The stamp moves to this time, so the next absence is measured
    // from here and not from the first visit.
    Clock(431999);
    EXPECT_FALSE(WelcomeBackController::CheckShowWelcomBack());
    EXPECT_EQ(Stamp(), "2027/01/02 11:59:59") << "a short absence moves the measure on";
    // Exactly 432000 s after the moved stamp: the limit itself is already enough.
    Clock(431999 + 432000);
    EXPECT_TRUE(WelcomeBackController::CheckShowWelcomBack());
    EXPECT_EQ(store().OpenWelComeBack(), 1);
    // Only 60 s after the last check, so the absence no longer explains the result. The saved open
    // flag keeps the event due, and the stamp stays where the due check put it.
    Clock(431999 + 432000 + 60);
    EXPECT_TRUE(WelcomeBackController::CheckShowWelcomBack()) << "due until the reward is claimed";
    EXPECT_EQ(Stamp(), "2027/01/07 11:59:59");
    WelcomeBackController::ClaimRewardWelcomeBack();
    EXPECT_FALSE(WelcomeBackController::CheckShowWelcomBack());

    // Takes whatever the check after the claim left, so the comparison below covers the offline
    // and unsynced checks alone.
    const std::string kept = Stamp();
    Clock(432000 * 4);
    engine::Reachability::SetOverride(false);
    EXPECT_FALSE(WelcomeBackController::CheckShowWelcomBack()) << "offline";
    engine::Reachability::SetOverride(true);
    TimeUtils::ResetSync();
    EXPECT_FALSE(WelcomeBackController::CheckShowWelcomBack()) << "the server clock is not known";
    EXPECT_EQ(Stamp(), kept) << "neither touches the measure";
}

// The claim pays the table's rewards and gives each bonus a percentage and an end time, both
// saved. The expiry check clears a bonus once its time has passed.
TEST_F(WelcomeBackRules, ClaimingGrantsTheRewardAndStartsTheBonusPeriods) {
    const auto& table = config->tableRewardWCB;
    const int gems = model().currency.CurrentGem();
    WelcomeBackController::ClaimRewardWelcomeBack();
    EXPECT_EQ(store().ClaimRewardWCB(), 1);
    EXPECT_EQ(store().Wcb_Extra2(), table.Extra_2);
    EXPECT_EQ(store().GetInt("Wcb_Extra_2", 0), table.Extra_2);
    // Rows of type 2 are paid in gems. Each is compared with the whole change, so the check
    // expects a single gem row in the table.
    for (const auto& reward : table.Rewards)
        if (reward.type == 2) {
            EXPECT_EQ(model().currency.CurrentGem(), gems + reward.quantity);
        }
    long long left = 0;
    ASSERT_TRUE(WelcomeBackController::SecondsLeft(store().GetString("Time_Extra_1", ""), left));
    EXPECT_EQ(left, table.Time_1);

    // The limit is inclusive: at Time_1 there are 0 s left and the bonus holds, and one second
    // later it is cleared.
    Clock(table.Time_1);
    WelcomeBackController::CheckCoutTimeRewardWelcomeBack();
    EXPECT_EQ(store().Wcb_Extra1(), table.Extra_1) << "a period with 0 s left still runs";
    Clock(table.Time_1 + 1);
    store().SetString("Time_Extra_3", "not a time");
    WelcomeBackController::CheckCoutTimeRewardWelcomeBack();
    EXPECT_EQ(store().Wcb_Extra1(), 0);
    // The default "x" tells an emptied entry from a removed one: the key stays, with an empty
    // text.
    EXPECT_EQ(store().GetString("Time_Extra_1", "x"), "");
    EXPECT_EQ(store().Wcb_Extra3(), 0) << "an unreadable period zeroes its percentage";
}

// With candidates 1, 2 and 3 and the first position left out, days 2 and 3 must get kinds 2 and 3
// in either order. Forty seeds vary the draw.
TEST_F(WelcomeBackRules, DaysTwoAndThreeGetTwoDifferentKindsNeverTheFirstCandidate) {
    for (int seed = 0; seed < 40; ++seed) {
        // ChooseTasks keeps a choice already saved, so without the wipe the later seeds would test
        // nothing. The list is refilled too, so nothing a draw does to it carries over.
        store().DeleteAll();
        WelcomeBackController::random.seed(seed);
        WelcomeBackController::lstRandom = {1, 2, 3};
        WelcomeBackController::ChooseTasks();
        EXPECT_EQ(store().IDTask1(), 1);
        EXPECT_NE(store().IDTask2(), 1);
        EXPECT_NE(store().IDTask3(), 1);
        EXPECT_NE(store().IDTask2(), store().IDTask3());
        const int two = store().IDTask2();
        WelcomeBackController::ChooseTasks();
        EXPECT_EQ(store().IDTask2(), two) << "chosen once";
    }
    WelcomeBackController::lstRandom = {1, 2, 3, 4};
}

// Points go to the counter of each day that has opened, and a day keeps counting after its window
// ends. At days[0].Time + 1 a point of kind 1 raises day 1 to 3 and starts day 2 at 1; past
// days[1].Time day 3 joins in.
TEST_F(WelcomeBackRules, PointsCountOnlyForTheDaysAlreadyOpen) {
    const auto& days = config->tableItemWCB.datas;
    ASSERT_EQ(days.size(), 3u);
    WelcomeBackController::AddScoreWCB(1, 5);
    EXPECT_EQ(store().PointTask1_D1(), 0) << "nothing before the reward is claimed";
    Running();
    struct Step {
        long long at;
        int kind1[3];
        // Days 2 and 3; day 1's task is kind 1, so kind 3 has no first-day counter to read here.
        int kind3[2];
    };
    // Each step adds 1 of kind 1 and 2 of kind 3 and reads the counters after it.
    const Step steps[] = {{0, {1, 0, 0}, {0, 0}},
                          {days[0].Time - 1, {2, 0, 0}, {0, 0}},
                          {days[0].Time + 1, {3, 1, 0}, {2, 0}},
                          {days[1].Time + 1, {4, 2, 1}, {4, 2}}};
    for (const Step& s : steps) {
        Clock(s.at);
        WelcomeBackController::AddScoreWCB(1, 1);
        WelcomeBackController::AddScoreWCB(3, 2);
        // There is no kind 9: its 7 points must not reach any of the counters read below.
        WelcomeBackController::AddScoreWCB(9, 7);
        EXPECT_EQ(store().PointTask1_D1(), s.kind1[0]) << s.at;
        EXPECT_EQ(store().PointTask1_D2(), s.kind1[1]) << s.at;
        EXPECT_EQ(store().PointTask1_D3(), s.kind1[2]) << s.at;
        EXPECT_EQ(store().PointTask3_D2(), s.kind3[0]) << s.at;
        EXPECT_EQ(store().PointTask3_D3(), s.kind3[1]) << s.at;
    }
    // The saved key ends in D4 although the accessor is named for D3. Renaming the key would leave
    // the points in existing saves unread.
    WelcomeBackController::AddScoreWCB(2, 3);
    EXPECT_EQ(store().GetInt("PointTask2_D4", 0), 3) << "day 3 of kind 2 is kept under D4";
    EXPECT_FALSE(store().HasKey("PointTask2_D3"));
}

TEST_F(WelcomeBackRules, AWinFeedsEachKindAndTheEventEndsAfterDayThree) {
    const auto& days = config->tableItemWCB.datas;
    Running();
    Clock(days[1].Time + 1);
    // The three numbers go to kinds 2, 3 and 4, and the win itself counts 1 for kind 1.
    WelcomeBackController::AddWinScores(2, 3, 4);
    EXPECT_EQ(store().PointTask1_D3(), 1);
    EXPECT_EQ(store().PointTask2_D3(), 2);
    EXPECT_EQ(store().PointTask3_D3(), 3);
    EXPECT_EQ(store().PointTask4_D3(), 4);
    // The windows' times are offsets from the start of the event, not lengths. The clock stands
    // one second into day 3, so what is left is the gap between the two ends less that second.
    EXPECT_EQ(WelcomeBackController::GetTimeCountDown(), days[2].Time - days[1].Time - 1);

    WelcomeBackController::ClaimTask(3);
    EXPECT_EQ(store().ClaimRewardTask3(), 1);
    Clock(days[2].Time);
    WelcomeBackController::RunExpiries();
    EXPECT_EQ(store().ClaimRewardWCB(), 1) << "day 3's last second still runs";
    // The first second past day 3 wipes the event: claim flag, end times and bonuses go together,
    // and the countdown answers -1 because nothing is running.
    Clock(days[2].Time + 1);
    WelcomeBackController::RunExpiries();
    EXPECT_EQ(store().ClaimRewardWCB(), 0);
    EXPECT_EQ(store().TimeCloseD3(), "");
    EXPECT_EQ(store().Wcb_Extra1(), 0) << "the reset clears the bonuses too";
    EXPECT_EQ(WelcomeBackController::GetTimeCountDown(), -1);
}

// A map arrival after day 3 reports a player still playing once the day after the event's end began,
// then wipes the event, so the report is sent once.
TEST_F(WelcomeBackRules, AnArrivalADayAfterTheEventReportsPlayOftenOnce) {
    const auto& days = config->tableItemWCB.datas;
    // Counts the arguments that mention PlayOften over the recorded calls; each match adds 1.
    auto playOften = [] {
        int n = 0;
        for (const auto& call : AnalyticsRecorder::CallsOf("TrackWelcomeBack"))
            for (const auto& arg : call.args) n += arg.find("PlayOften") != std::string::npos;
        return n;
    };
    struct Case {
        long long afterEnd;
        int reports;
    };
    // The day 3 window ends at noon on the fixture's clock: one second later is the same day.
    for (const Case c : {Case{1, 0}, Case{2 * 86400, 1}}) {
        SCOPED_TRACE(c.afterEnd);
        // The first case has already wiped the event and left its own calls behind, so the store
        // and the recorder both start over.
        store().DeleteAll();
        AnalyticsRecorder::Clear();
        Running();
        Clock(days[2].Time + c.afterEnd);
        WelcomeBackController::RunExpiries();
        EXPECT_EQ(playOften(), c.reports);
        EXPECT_EQ(store().TimeCloseD3(), "") << "the event is wiped";
        // The wipe removed the end time that the report is measured from, so a second arrival adds
        // nothing.
        WelcomeBackController::RunExpiries();
        EXPECT_EQ(playOften(), c.reports);
    }
}

}  // namespace
}  // namespace game
