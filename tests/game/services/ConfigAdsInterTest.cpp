// The interstitial rules: a screen's row by the player's country tier, the unlock level and the
// frequency, the gap since the last interstitial, the no-ads purchase and the endless rule.
#include <gtest/gtest.h>

#include <chrono>

#include "game/core/ConnectDB.h"
#include "game/services/ConfigAdsInter.h"
#include "game/startup/DataLoginUtils.h"
#include "game/startup/TimeUtils.h"
#include "tests/game/services/ServicesWorld.h"

namespace {

using game::AdsInterRemote;
using game::ConfigAdsInter;

// Feeds hand-made rows to the static rule checks and looks at their yes or no. The rules keep
// their state in statics: the row, the tier found for the run, the time of the last interstitial
// and the endless switch. Set-up therefore fixes the server time, the country lists and an empty
// country code, then resets the run; tear-down clears it all again. With the empty code a test
// reads the row's WW fields unless it picks another country.
class ConfigAdsInterTest : public servicestest::ServicesWorld {
protected:
    void SetUp() override {
        ServicesWorld::SetUp();
        game::DateTime now;
        ASSERT_TRUE(game::DateTimeUtils::TryParseExactFormat("2024/03/10 12:00:00", now));
        game::TimeUtils::SyncServerTime(now);
        // One list per tier, in order: FR stands in the second and so gets the T1 fields, while a
        // code found in none falls to tier 3.
        game::ConnectDB::tblCountry = game::TableCountry{{"US"}, {"FR"}, {"VN"}};
        game::DataLoginUtils::PlayerCountryCode("");
        ConfigAdsInter::ResetRun();
    }
    void TearDown() override {
        ConfigAdsInter::ResetRun();
        ConfigAdsInter::_adsGamewin.reset();
        ConfigAdsInter::StateAdsEndLessMode = 0;
        game::ConnectDB::tblCountry.reset();
        game::TimeUtils::ResetSync();
        ServicesWorld::TearDown();
    }
    // The two field sets differ on purpose, so the levels shown reveal which was read: WW starts
    // at level 10 with a 60-second gap, T1 at level 2 with none. The argument changes WW only.
    static AdsInterRemote Row(int frequency) {
        AdsInterRemote row;
        row.LevelUnlockWW = 10, row.ShowEveryWW = 1, row.FrequencyWW = frequency, row.TimeDelayWW = 60;
        row.LevelUnlockT1 = 2, row.ShowEveryT1 = 1, row.FrequencyT1 = -1, row.TimeDelayT1 = 0;
        return row;
    }
    // Both ends are included. Asking does not record an interstitial, so the gap never affects the
    // later levels of the loop.
    static std::vector<int> WinLevelsShown(int from = 9, int to = 16) {
        std::vector<int> shown;
        for (int level = from; level <= to; ++level)
            if (ConfigAdsInter::CheckShowAdsInterGamewin(level)) shown.push_back(level);
        return shown;
    }
    static void LastInterstitialSecondsAgo(int seconds) {
        // Moves the stored time back instead of the clock forward, so no test has to wait.
        ConfigAdsInter::dtBeginShowAds =
            game::TimeUtils::GetStableServerTime() - std::chrono::seconds(seconds);
    }
};

TEST_F(ConfigAdsInterTest, TheFrequencyCountsLevelsFromTheUnlockLevel) {
    struct Case {
        int frequency;
        int showEvery;
        std::vector<int> shown;
    };
    // Frequency 3 shows the unlock level and every third one after it: 10, 10 + 3, 10 + 6. Zero
    // leaves the unlock level alone, -1 allows each level from there on, and a show value of 0
    // switches the row off.
    const Case cases[] = {
        {3, 1, {10, 13, 16}},
        {0, 1, {10}},
        {-1, 1, {10, 11, 12, 13, 14, 15, 16}},
        {3, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "frequency " << c.frequency << " show " << c.showEvery);
        AdsInterRemote row = Row(c.frequency);
        row.ShowEveryWW = c.showEvery;
        ConfigAdsInter::_adsGamewin = row;
        EXPECT_EQ(WinLevelsShown(), c.shown);
    }
}

TEST_F(ConfigAdsInterTest, TheTierIsFoundOnceARunAndPicksItsOwnFields) {
    ConfigAdsInter::_adsGamewin = Row(3);
    game::DataLoginUtils::PlayerCountryCode("FR");
    EXPECT_EQ(WinLevelsShown(1, 4), (std::vector<int>{2, 3, 4})) << "tier 1's fields";
    game::DataLoginUtils::PlayerCountryCode("");
    EXPECT_EQ(WinLevelsShown(1, 4), (std::vector<int>{2, 3, 4})) << "the tier stays for the run";
    // The tier is looked up again only after this reset; until then the changed country code has
    // no effect.
    ConfigAdsInter::ResetRun();
    EXPECT_EQ(WinLevelsShown(1, 13), (std::vector<int>{10, 13})) << "an empty code is tier 3";
    EXPECT_EQ(ConfigAdsInter::isCheckCountry, 3);
    ConfigAdsInter::isCheckCountry = 7;
    EXPECT_TRUE(ConfigAdsInter::CheckShowAdsInterGamewin(1)) << "a tier outside 0..3 allows";
}

TEST_F(ConfigAdsInterTest, TheGapHoldsBackOnlyALaterInterstitial) {
    ConfigAdsInter::_adsGamewin = Row(-1);
    EXPECT_TRUE(ConfigAdsInter::CheckShowAdsInterGamewin(10)) << "the first of a run never waits";
    ConfigAdsInter::SetTimeShowAds();
    EXPECT_FALSE(ConfigAdsInter::CheckShowAdsInterGamewin(11));
    LastInterstitialSecondsAgo(59);
    EXPECT_FALSE(ConfigAdsInter::CheckShowAdsInterGamewin(11));
    // The limit itself passes: 59 seconds is too soon, 60 is enough.
    LastInterstitialSecondsAgo(60);
    EXPECT_TRUE(ConfigAdsInter::CheckShowAdsInterGamewin(11));
}

TEST_F(ConfigAdsInterTest, TheEndlessRuleWaitsAMinuteAndNoAdsBlocksEverything) {
    ConfigAdsInter::_adsGamewin = Row(-1);
    EXPECT_FALSE(ConfigAdsInter::CheckShowAdsInterGameEndLess()) << "switched off for this hospital";
    // The endless rule has this switch of its own, beside the gap.
    ConfigAdsInter::StateAdsEndLessMode = 1;
    LastInterstitialSecondsAgo(59);
    EXPECT_FALSE(ConfigAdsInter::CheckShowAdsInterGameEndLess());
    LastInterstitialSecondsAgo(60);
    EXPECT_TRUE(ConfigAdsInter::CheckShowAdsInterGameEndLess());
    // Both checks would otherwise pass at this point, so the purchase alone turns them down.
    data->Model().iap.SetInt("No_ads", 1);
    EXPECT_FALSE(ConfigAdsInter::CheckShowAdsInterGameEndLess());
    EXPECT_FALSE(ConfigAdsInter::CheckShowAdsInterGamewin(10));
}

}  // namespace
