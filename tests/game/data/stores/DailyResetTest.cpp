// The reset of daily counters: at most once per day of the game clock, on the first check of the day.
#include <gtest/gtest.h>

#include "StoreTestKit.h"
#include "game/offers/UIOnePurchaseOnly.h"

namespace {

using datastoretest::At;
using datastoretest::StoreTest;
using game::TimeUtils;

// Starts each test with every daily counter at a value other than its reset value, so that a
// reset, or its absence, can be seen.
class DailyResetTest : public StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        FillCounters();
    }

    void FillCounters() {
        auto& common = model().common;
        for (const char* key :
             {"Show_SSP_Firstime", "Show_DailyReward", "heart_ads_count", "gamewin_ads_count",
              "gamelose_ads_count", "CountAdsNurseSpeed", "UpgradeAdsCoinCount", "dgu_ads_count",
              "WatchAdsPassLeve", "CountWatchAdsPassLeve", "mysterious_win_count"})
            common.SetInt(key, 3);
        common.SetString("heart_ads_next_time", "2024/03/10 13:00:00");
        model().iap.SetInt("ShowEventEndlessWin", 1);
        model().iap.SetInt("SpecialOffer_showed1", 1);
    }

    // One counter answers for the whole list; ANewDayZeroesTheListedCounters checks the others one
    // by one.
    bool CountersWereReset() { return model().common.GetInt("heart_ads_count") == 0; }

    // The clock must be moved before the check, since the check compares the stored end of day
    // with the game clock.
    void CheckAt(const std::string& when) {
        TimeUtils::SyncServerTime(At(when));
        manager().CheckResetNewDay();
    }
};

// With no stored end of day there is nothing to compare with, so the check only writes today's end
// and leaves the counters alone. The win streak is cleared regardless.
TEST_F(DailyResetTest, FirstLaunchOnlyRecordsTheEndOfToday) {
    model().currency.WinStreak(4);
    CheckAt("2024/03/10 12:00:00");
    EXPECT_FALSE(CountersWereReset());
    EXPECT_EQ(model().currency.WinStreak(), 0) << "the win-streak window opens on every check";
    EXPECT_EQ(model().common.GetString("time_next_day"), "2024/03/10 23:59:59");
}

TEST_F(DailyResetTest, OncePerGameClockDay) {
    struct Step {
        const char* when;
        bool resets;
        const char* stored;
    };
    // The stored end of day is the limit: 23:59:58 is still before 23:59:59, while 00:00:01 is
    // past it. After days away the new limit is taken from the current day, the 15th, and does not
    // advance day by day from the 11th.
    const Step steps[] = {
        {"2024/03/10 08:00:00", false, "2024/03/10 23:59:59"},  // first launch
        {"2024/03/10 23:59:58", false, "2024/03/10 23:59:59"},  // same day
        {"2024/03/11 00:00:01", true, "2024/03/11 23:59:59"},   // next day
        {"2024/03/11 18:00:00", false, "2024/03/11 23:59:59"},  // same day again
        {"2024/03/15 09:00:00", true, "2024/03/15 23:59:59"},   // after days away: one reset
    };
    for (const Step& step : steps) {
        // The counters are filled again before each step; otherwise a reset from an earlier row
        // would make a later row look reset too.
        FillCounters();
        CheckAt(step.when);
        EXPECT_EQ(CountersWereReset(), step.resets) << step.when;
        EXPECT_EQ(model().common.GetString("time_next_day"), step.stored) << step.when;
    }
}

TEST_F(DailyResetTest, ANewDayZeroesTheListedCounters) {
    // The first check only records the day; the second, one day later, does the reset.
    CheckAt("2024/03/10 08:00:00");
    CheckAt("2024/03/11 08:00:00");
    auto& common = model().common;
    for (const char* key :
         {"Show_SSP_Firstime", "Show_DailyReward", "heart_ads_count", "gamewin_ads_count",
          "gamelose_ads_count", "CountAdsNurseSpeed", "UpgradeAdsCoinCount", "dgu_ads_count",
          "WatchAdsPassLeve", "CountWatchAdsPassLeve", "mysterious_win_count"})
        EXPECT_EQ(common.GetInt(key), 0) << key;
    // This entry is text and is reset to "0", which is not a date, so its readers have to cope
    // with that form.
    EXPECT_EQ(common.GetString("heart_ads_next_time"), "0");
    EXPECT_EQ(common.GetString("daily_reward_time"), "2024/03/11 23:59:59");
    EXPECT_EQ(model().iap.GetInt("ShowEventEndlessWin"), 0);
    EXPECT_EQ(model().iap.GetInt("SpecialOffer_showed1"), 0);
    EXPECT_FALSE(game::UIOnePurchaseOnly::isFirstSessionOfDay());
    EXPECT_FALSE(game::DataSyncUtils::IsIgnoredKey("common_i", "heart_ads_count"))
        << "the resets are synchronised";
}

TEST_F(DailyResetTest, PendingSkipLoseKeepsTheWatchAdsCounters) {
    // Any pending count would do here; while it is there the two watch-ads counters keep their 3
    // and the rest of the reset still happens.
    model().common.SetInt("SkipLoseCount", 2);
    CheckAt("2024/03/10 08:00:00");
    CheckAt("2024/03/11 08:00:00");
    EXPECT_TRUE(CountersWereReset());
    EXPECT_EQ(model().common.GetInt("WatchAdsPassLeve"), 3);
    EXPECT_EQ(model().common.GetInt("CountWatchAdsPassLeve"), 3);
}

TEST_F(DailyResetTest, AnUnreadableStoredDayCountsAsANewDay) {
    // The key exists, so this is not a first launch, but "0" cannot be read as a date. Treating it
    // as a past day lets the store recover, because the check then writes a proper end of day.
    model().common.SetString("time_next_day", "0");
    CheckAt("2024/03/10 08:00:00");
    EXPECT_TRUE(CountersWereReset());
    EXPECT_EQ(model().common.GetString("time_next_day"), "2024/03/10 23:59:59");
}

TEST_F(DailyResetTest, TheMascotSkinChangesOnANewDay) {
    model().common.SetInt("IDSkin_MC_Popup", 4);
    CheckAt("2024/03/10 08:00:00");
    CheckAt("2024/03/11 08:00:00");
    int skin = model().common.GetInt("IDSkin_MC_Popup");
    // The test fixes only the rule, not a value: the new skin differs from the previous one and
    // lies in 0 to 6.
    EXPECT_NE(skin, 4);
    EXPECT_GE(skin, 0);
    EXPECT_LE(skin, 6);
}

}  // namespace
