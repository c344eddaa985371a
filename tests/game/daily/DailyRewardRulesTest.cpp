// The daily gift's rules: the window armed by the first test and closed at the end of the day, the
// day's limit by player group, and the draw (the very first gift row 0, free rows, ad rows, boosters).
#include <gtest/gtest.h>

#include <set>

#include "engine/io/Random.h"
#include "game/core/ConnectDB.h"
#include "game/daily/DailyRewardManager.h"
#include "game/startup/DataLoginUtils.h"
#include "game/startup/TimeUtils.h"
#include "tests/game/daily/DailyTestKit.h"

namespace game {
namespace {

using dailytest::At;

// Exercises DailyRewardManager without any popup: a test sets the level, purchases, country, count
// or clock and reads back the window, the limit or the drawn gift. CanShowButton is more than a
// query, because its first call of the day stores the window's end, which the countdown then
// measures. CurrentTimes links the limit to the draw: it is held against MaxTimes and also decides
// between free and ad rows. ResetData starts the next day with a new window and a zero count.
class DailyRewardRules : public dailytest::DailyWorld {
protected:
    void SetUp() override {
        DailyWorld::SetUp();
        // The country table is static and outlives the test, so it is kept here and put back in
        // TearDown; otherwise later tests would see these three tiers.
        previousCountries = ConnectDB::tblCountry;
        // A country's tier is its position in this list: US is 0, FR 1 and BR 2, and one that
        // isn't listed, such as VN, falls to tier 3.
        ConnectDB::tblCountry = TableCountry{{"US"}, {"FR"}, {"BR"}};
        auto& box = config->tableConfigBoxReward.AdsMap;
        box.LevelUnlock = 6;
        box.Free = 1;
        box.Num = 3;
        config->tableGameConfig.LimitAdsMap = 20;
        // Free rows 0..2 pay 10, 20, 30 coins; ad rows 3 and 4 pay gems.
        config->tableRewardConfig.AdsMap = {
            {"", 10, 0, 0}, {"", 20, 0, 0}, {"", 30, 0, 0}, {"", 0, 5, 0}, {"", 0, 7, 0}};
    }
    void TearDown() override {
        ConnectDB::tblCountry = previousCountries;
        DailyWorld::TearDown();
    }
    std::optional<TableCountry> previousCountries;
};

TEST_F(DailyRewardRules, TheFirstTestArmsTheWindowToTheEndOfTodayWhichClosesIt) {
    EXPECT_TRUE(DailyRewardManager::CanShowButton());
    EXPECT_EQ(DailyRewardManager::Time(), "2026/12/28 23:59:59");
    // From noon to 23:59:59 is 39600 + 3540 + 59 = 43199 seconds.
    EXPECT_EQ(DailyRewardManager::GetTimeCountDown(), 11 * 3600 + 59 * 60 + 59);
    TimeUtils::SyncServerTime(At("2026/12/28 23:59:58"));
    EXPECT_EQ(DailyRewardManager::GetTimeCountDown(), 1);
    EXPECT_TRUE(DailyRewardManager::CanShowButton());
    // The end is exclusive: with one second left the button shows, at 23:59:59 itself it doesn't.
    TimeUtils::SyncServerTime(At("2026/12/28 23:59:59"));
    EXPECT_EQ(DailyRewardManager::GetTimeCountDown(), 0);
    EXPECT_FALSE(DailyRewardManager::CanShowButton()) << "closed until the daily reset";
    EXPECT_FALSE(DailyRewardManager::CanWatchAds());

    TimeUtils::SyncServerTime(At("2026/12/29 09:00:00"));
    // Four gifts taken and yesterday's window still stored: the reset has to clear both before the
    // button can show again.
    DailyRewardManager::CurrentTimes(4);
    DailyRewardManager::ResetData();
    EXPECT_EQ(DailyRewardManager::Time(), "2026/12/29 23:59:59");
    EXPECT_EQ(DailyRewardManager::CurrentTimes(), 0);
    EXPECT_TRUE(DailyRewardManager::CanShowButton());
}

TEST_F(DailyRewardRules, AnUnreadableWindowOrALowLevelOffersNoGift) {
    model().common.SetString(DailyRewardManager::kTime, "tomorrow");
    EXPECT_FALSE(DailyRewardManager::CanShowButton());
    // -1 tells an unreadable time from 0, which means the window has run out.
    EXPECT_EQ(DailyRewardManager::GetTimeCountDown(), -1);
    // Emptying the stored time leaves the level, 5 against an unlock level of 6, as the only
    // reason to refuse, and the window would be armed here if the level weren't checked first.
    model().common.SetString(DailyRewardManager::kTime, "");
    data->GetDataWorldmap(1).Level(5);
    EXPECT_FALSE(DailyRewardManager::CanShowButton());
    EXPECT_EQ(DailyRewardManager::Time(), "") << "a locked gift arms nothing";
}

TEST_F(DailyRewardRules, TheDailyLimitDependsOnPurchasesCountryTierAndLevel) {
    struct Case {
        const char* name;
        float bought;
        const char* country;
        int level;
        int want;
    };
    // Each sum is the one free gift plus either the box's 3 or the wider limit of 20. The payer
    // row uses BR, which would give 21 without a purchase, so it shows that buying takes
    // precedence. The two VN rows put the level boundary between 6 and 7.
    const std::vector<Case> cases = {
        {"payer", 4.99f, "BR", 13, 1 + 3},
        {"tier 3 non-payer at level 7", 0, "VN", 7, 1 + 20},
        {"tier 3 non-payer at level 6", 0, "VN", 6, 1 + 3},
        {"tier 2 non-payer", 0, "BR", 13, 1 + 20},
        {"tier 0 non-payer", 0, "US", 13, 1 + 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameSetting::TotalBuyIAP(c.bought);
        DataLoginUtils::PlayerCountryCode(c.country);
        data->GetDataWorldmap(1).Level(c.level);
        EXPECT_EQ(DailyRewardManager::MaxTimes(), c.want);
    }
    GameSetting::TotalBuyIAP(4.99f);
    DailyRewardManager::CurrentTimes(3);
    EXPECT_TRUE(DailyRewardManager::CanWatchAds());
    // Counts one more gift, from 3 to the limit of 4.
    DailyRewardManager::SaveData();
    EXPECT_FALSE(DailyRewardManager::CanWatchAds()) << "4 of 4 taken";
}

TEST_F(DailyRewardRules, TheVeryFirstGiftIsRowZeroThenFreeAndAdGiftsComeFromTheirRows) {
    engine::Random::Seed(7);
    for (int i = 0; i < 5; ++i) {
        ASSERT_EQ(DailyRewardManager::RandomReward().front().quantity, 10) << "first free gift, row 0";
        EXPECT_EQ(DailyRewardManager::idReward, 0);
        // Written back before each new draw so that it counts as the first again; five passes make
        // it unlikely that a random pick among three rows gives row 0 every time.
        model().common.SetInt(DailyRewardManager::kFirstTimeFree, 0);
    }
    model().common.SetInt(DailyRewardManager::kFirstTimeFree, 1);
    std::set<int> freeRows, adRows;
    // Sixty draws from each group are ample for every row to turn up, and the fixed seed makes the
    // run repeatable. The sets are compared whole, so a row drawn from the wrong group fails as
    // well.
    for (int i = 0; i < 60; ++i) {
        DailyRewardManager::CurrentTimes(0);
        DailyRewardManager::RandomReward();
        // idReward holds only the latest draw, so it is read before the next one overwrites it.
        freeRows.insert(DailyRewardManager::idReward);
        DailyRewardManager::CurrentTimes(2);
        const auto gift = DailyRewardManager::RandomReward();
        adRows.insert(DailyRewardManager::idReward);
        ASSERT_EQ(gift.size(), 1u);
        EXPECT_EQ(gift.front().type, static_cast<int>(REWARD_TYPE::GEM));
    }
    EXPECT_EQ(freeRows, (std::set<int>{0, 1, 2}));
    EXPECT_EQ(adRows, (std::set<int>{3, 4}));
}

TEST_F(DailyRewardRules, BoostersOfARowJoinTheCoinsWithEqualKindsMerged) {
    // One row with 500 coins, no gems and two boosters, so the row is known and only the booster
    // kinds are random.
    config->tableRewardConfig.AdsMap = {{"", 500, 0, 2}};
    model().common.SetInt(DailyRewardManager::kFirstTimeFree, 1);
    engine::Random::Seed(3);
    for (int i = 0; i < 20; ++i) {
        const auto gift = DailyRewardManager::RandomReward();
        ASSERT_GE(gift.size(), 2u);
        EXPECT_EQ(gift[0].type, static_cast<int>(REWARD_TYPE::COIN));
        EXPECT_EQ(gift[0].quantity, 500);
        int boosters = 0;
        // Item 0 is the coins, so the sum starts at 1. Two different kinds give 1 + 1 and two
        // equal kinds a single 2, and the total is 2 either way.
        for (std::size_t j = 1; j < gift.size(); ++j) boosters += gift[j].quantity;
        EXPECT_EQ(boosters, 2);
        if (gift.size() == 2) {
            EXPECT_EQ(gift[1].quantity, 2) << "both draws of one kind make one item";
        }
    }
}

}  // namespace
}  // namespace game
