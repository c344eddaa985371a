// The login calendar's rules: when a claim is due, the step each claim makes, the first-launch rule of
// the arrival queue, and the one-time wipe.
#include <gtest/gtest.h>

#include "engine/io/Prefs.h"
#include "game/daily/DailyBonusManager.h"
#include "game/startup/DateTimeUtils.h"
#include "game/startup/TimeUtils.h"
#include "tests/game/daily/DailyTestKit.h"

namespace game {
namespace {

using dailytest::At;

// Each test writes the stored calendar values, moves the game clock with SyncServerTime and then
// asks the static DailyBonusManager what it makes of them. The stored next_time string decides
// whether a claim is due, and SaveDailyBonusState turns a claim into a new day, round and
// next_time. CanAutoShowPopup builds on the same stored state and adds the level, the session
// count and a config switch. The fixture starts the clock at noon on 2026/12/28, so tests that
// leave it alone expect that day's end in next_time.
class DailyBonusRules : public dailytest::DailyWorld {
protected:
    std::string NextTime() { return model().dailyBonus.GetString(DailyBonusManager::kNextTime, ""); }
};

TEST_F(DailyBonusRules, AClaimIsDueOncePerCalendarDay) {
    struct Case {
        const char* name;
        const char* nextTime;  // "" for none stored
        const char* now;
        bool due;
    };
    // The two rows around 23:59:59 pin the boundary: one second before the stored time a claim is
    // refused, one second after it, at midnight, it is due. Text that can't be parsed counts as
    // due, so a damaged value can't lock the player out.
    const std::vector<Case> cases = {
        {"fresh player", "", "2026/12/28 12:00:00", true},
        {"unreadable next_time", "yesterday", "2026/12/28 12:00:00", true},
        {"claimed today", "2026/12/28 23:59:59", "2026/12/28 23:59:58", false},
        {"claimed yesterday, just after midnight", "2026/12/28 23:59:59", "2026/12/29 00:00:00", true},
        {"claimed days ago", "2026/12/20 23:59:59", "2026/12/28 08:00:00", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        model().dailyBonus.SetString(DailyBonusManager::kNextTime, c.nextTime);
        TimeUtils::SyncServerTime(At(c.now));
        EXPECT_EQ(DailyBonusManager::GetTimeDailyBonus(), c.due);
    }
}

TEST_F(DailyBonusRules, ClaimsStepThroughTheCycleAndTheThirtiethStartsTheNextRound) {
    struct Case {
        int lastDay, round;
        int wantLastDay, wantRound;
    };
    // Days count from 0, so a stored 29 is the thirtieth: it wraps to 0 and raises the round by
    // one, whatever the round was (0 to 1, 2 to 3).
    for (const Case& c :
         std::vector<Case>{{0, 0, 1, 0}, {11, 0, 12, 0}, {28, 0, 29, 0}, {29, 0, 0, 1}, {29, 2, 0, 3}}) {
        SCOPED_TRACE(c.lastDay);
        DailyBonusManager::LastDay(c.lastDay);
        DailyBonusManager::RoundLogin(c.round);
        DailyBonusManager::SaveDailyBonusState();
        EXPECT_EQ(DailyBonusManager::LastDay(), c.wantLastDay);
        EXPECT_EQ(DailyBonusManager::RoundLogin(), c.wantRound);
        EXPECT_EQ(NextTime(), "2026/12/28 23:59:59");
    }
}

TEST_F(DailyBonusRules, AnOldClaimGivesExactlyOneClaimForTheNextDay) {
    // The stored time is eight days old, yet the claim below moves day 4 to 5 and not to 12.
    // Saving also sets next_time to the end of the 28th, which is why a second claim waits for the
    // 29th.
    model().dailyBonus.SetString(DailyBonusManager::kNextTime, "2026/12/20 23:59:59");
    DailyBonusManager::LastDay(4);
    ASSERT_TRUE(DailyBonusManager::GetTimeDailyBonus());
    DailyBonusManager::SaveDailyBonusState();
    EXPECT_EQ(DailyBonusManager::LastDay(), 5) << "missed days are not skipped";
    EXPECT_FALSE(DailyBonusManager::GetTimeDailyBonus());
    TimeUtils::SyncServerTime(At("2026/12/29 00:00:01"));
    EXPECT_TRUE(DailyBonusManager::GetTimeDailyBonus());
}

TEST_F(DailyBonusRules, TheQueueOpensTheCalendarByLevelDueClaimAndTheFirstLaunchRule) {
    struct Case {
        const char* name;
        int level, control, sessions, lastDay;
        bool claimedToday;
        bool want;
    };
    // The last three rows differ from each other only in control and lastDay: the popup is held
    // back just when control is 1, the session is the first and no day has been claimed yet.
    const std::vector<Case> cases = {
        {"due", 13, 1, 2, 0, false, true},
        {"below its unlock level", 3, 0, 5, 0, false, false},
        {"claimed today", 13, 0, 5, 3, true, false},
        {"first launch of a fresh player", 13, 1, 1, 0, false, false},
        {"first launch, calendar under way", 13, 1, 1, 3, false, true},
        {"first launch without the rule", 13, 0, 1, 0, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        data->GetDataWorldmap(1).Level(c.level);
        config->tableLevelUnlockFeature.Level_unlock_dailyBonus = 4;
        config->tableGameConfig.ControlDailyBonus = c.control;
        engine::Prefs::SetInt("session_count", c.sessions);
        DailyBonusManager::LastDay(c.lastDay);
        // The clock stands at noon, so 23:59:59 of the same day means already claimed, while an
        // empty value makes the claim due.
        model().dailyBonus.SetString(DailyBonusManager::kNextTime,
                                     c.claimedToday ? "2026/12/28 23:59:59" : "");
        EXPECT_EQ(DailyBonusManager::CanAutoShowPopup(), c.want);
    }
}

}  // namespace
}  // namespace game
