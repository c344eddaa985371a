// The wallet: floors, change events, analytics reports, booster defaults and time-limited boosts.
#include <gtest/gtest.h>

#include "StoreTestKit.h"
#include "game/data/DataManagerEvent.h"

namespace {

using datastoretest::At;
using datastoretest::StoreTest;
using engine::Prefs;
using game::AnalyticsCall;
using game::AnalyticsRecorder;
using game::BOOST_TYPE;
using game::DataCurrency;
using game::DataManagerEvent;
using game::REWARD_TYPE;
using game::TYPE_ECONOMY;

// Counts the events the wallet raises, so a test can tell a silent change from an announced one.
// The handlers capture this fixture while the events are static and outlive it, hence the strict
// pairing of Subscribe and Unsubscribe.
class CurrencyTest : public StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        DataManagerEvent::onCurrencyChange.Subscribe(currencyHandler_);
        DataManagerEvent::onBoostChange.Subscribe(boostHandler_);
        DataManagerEvent::onHeartChange.Subscribe(heartHandler_);
    }
    void TearDown() override {
        // The same delegate objects that were subscribed are passed back; a handler left behind
        // would call into a destroyed fixture in the next test.
        DataManagerEvent::onCurrencyChange.Unsubscribe(currencyHandler_);
        DataManagerEvent::onBoostChange.Unsubscribe(boostHandler_);
        DataManagerEvent::onHeartChange.Unsubscribe(heartHandler_);
        StoreTest::TearDown();
    }

    DataCurrency& currency() { return model().currency; }

    int currencyEvents_ = 0, boostEvents_ = 0, heartEvents_ = 0;
    game::Delegate<> currencyHandler_{[this] { ++currencyEvents_; }};
    game::Delegate<> boostHandler_{[this] { ++boostEvents_; }};
    game::Delegate<> heartHandler_{[this] { ++heartEvents_; }};
};

// Reading gems returns 0 and writes nothing, whereas reading dollars stores its default 0 and logs
// it for synchronisation.
TEST_F(CurrencyTest, FreshInstallGemsAreNotStoredButDollarsAre) {
    EXPECT_EQ(currency().CurrentGem(), 0);
    EXPECT_FALSE(Prefs::HasKey("currency_i"));
    EXPECT_EQ(currency().CurrentUSD(), 0);
    EXPECT_EQ(Prefs::GetString("currency_i"), R"({"player_usd":0})");
    EXPECT_EQ(LoggedChange("currency_i", "player_usd"), engine::OrderedJson(0));
}

TEST_F(CurrencyTest, MinusGemStopsAtZeroButReportsTheFullAmount) {
    currency().CurrentGem(30);
    AnalyticsRecorder::Clear();
    // 30 - 50 is floored to 0 in the store, but both reports carry the requested 50. The single
    // event comes from this call, so the plain setter above raised none.
    currency().MinusGem(50, "shop", "buy_heart", true);
    EXPECT_EQ(currency().CurrentGem(), 0);
    EXPECT_EQ(currencyEvents_, 1);
    EXPECT_FALSE(Prefs::HasKey("ssp_task")) << "no season runs, so the gem quest is not even looked up";
    const std::vector<AnalyticsCall> expected = {
        {"TrackSpentSource", {"shop", "buy_heart", "GEM", "50", "0"}},
        {"TrackGemChange", {"shop", "SPENT", "buy_heart", "-50"}}};
    EXPECT_EQ(AnalyticsRecorder::Calls(), expected);
}

TEST_F(CurrencyTest, GemGrantsReportTheirKindAndRaiseOnlyWhenAsked) {
    currency().AddGem(20, TYPE_ECONOMY::BOUGHT, "store", "pack1", false);
    // Setting replaces the 20 gems with 5, and the gem report carries the new amount 5, not the
    // difference of -15. Only this call asks for an event, so the count ends at 1.
    currency().SetGem(5, TYPE_ECONOMY::FORCESET, "qa", "panel", true);
    EXPECT_EQ(currency().CurrentGem(), 5);
    EXPECT_EQ(currencyEvents_, 1);
    const std::vector<AnalyticsCall> expected = {{"TrackEarnSource", {"BOUGHT", "store", "GEM", "20", "0"}},
                                                 {"TrackGemChange", {"store", "BOUGHT", "pack1", "20"}},
                                                 {"TrackEarnSource", {"FORCESET", "qa", "GEM", "5", "0"}},
                                                 {"TrackGemChange", {"qa", "FORCESET", "panel", "5"}}};
    EXPECT_EQ(AnalyticsRecorder::Calls(), expected);
    currency().CurrentGem(-3);
    EXPECT_EQ(currency().CurrentGem(), 0) << "the setter floors";
}

TEST_F(CurrencyTest, BoostEventsOnlyForCountedBoosters) {
    currency().AddBoost(BOOST_TYPE::SuperMachine, "win", "lvl", TYPE_ECONOMY::EARN, 2, true);
    EXPECT_EQ(boostEvents_, 0) << "timed boosters 12..15 notify nobody";
    // The booster had not been read before, so the grant starts from its table default of 100 and
    // not from 0.
    EXPECT_EQ(currency().Boost_SuperMachine(), 100 + 2);
    currency().AddBoost(BOOST_TYPE::Rocket, "win", "lvl", TYPE_ECONOMY::EARN, 1, true);
    EXPECT_EQ(boostEvents_, 1);
    // The count was 60 + 1 = 61 and stops at 0, while the report still names all 500. The false
    // flag keeps the event count at 1.
    currency().MinusBoost(BOOST_TYPE::Rocket, "use", "lvl", 500, false);
    EXPECT_EQ(currency().Boost_Rocket(), 0);
    // No booster has the number 11, so no event is raised although one is asked for. The report is
    // still sent, with the number as text in place of a name.
    currency().SetBoost(static_cast<BOOST_TYPE>(11), "qa", "", 5, true);
    EXPECT_EQ(boostEvents_, 1);
    auto calls = AnalyticsRecorder::Calls();
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[1], (AnalyticsCall{"TrackEarnSource", {"EARN", "win", "Rocket", "1", "0"}}));
    EXPECT_EQ(calls[2], (AnalyticsCall{"TrackSpentSource", {"use", "lvl", "Rocket", "500", "0"}}));
    EXPECT_EQ(calls[3], (AnalyticsCall{"TrackEarnSource", {"EARN", "qa", "11", "5", "0"}}))
        << "reported anyway";
}

TEST_F(CurrencyTest, BoosterNamesAndCounts) {
    EXPECT_EQ(currency().GetBoost(static_cast<BOOST_TYPE>(11)), 0);
    EXPECT_EQ(DataCurrency::GetBoostName(static_cast<BOOST_TYPE>(11)), "");
    EXPECT_EQ(DataCurrency::GetBoostName(BOOST_TYPE::PATIENCE), "PATIENCE");
    EXPECT_FALSE(Prefs::HasKey("currency_i")) << "an unknown booster reads nothing";
}

TEST_F(CurrencyTest, BoosterStartsFromItsTableRowAndKeepsItsOwnCount) {
    EXPECT_EQ(currency().Boost_Rocket(), 60);
    EXPECT_EQ(LoggedChange("currency_i", "Boost_Rocket"), engine::OrderedJson(60));
    // The first read copied 60 into the store, so a later change of the table row has no effect on
    // this player.
    game::ConnectDB::dictBooster.Find(6)->Unlock = 1;
    EXPECT_EQ(currency().Boost_Rocket(), 60);
    // The eleven defaults add up to 730. Rocket counts with its stored 60, not with the 1 now in
    // its row.
    EXPECT_EQ(currency().TotalBoost(), 70 + 60 + 80 + 100 + 90 + 120 + 110 + 10 + 20 + 40 + 30);
}

TEST_F(CurrencyTest, WithoutTheBoosterTableNothingIsStored) {
    game::ConnectDB::dictBooster = {};
    // The 0 returned here must not be stored: a stored value wins over the default, so the player
    // would never get the 70 once the table has loaded.
    EXPECT_EQ(currency().Boost_Freeze(), 0);
    EXPECT_FALSE(Prefs::HasKey("currency_i"));
    datastoretest::FillBoosterTable();
    EXPECT_EQ(currency().Boost_Freeze(), 70) << "the right default is stored once the table is there";
}

TEST_F(CurrencyTest, DollarsAndHearts) {
    currency().AddUSD(5, true);
    // 5 - 9 is floored to 0. Both calls ask for an event, yet dollars raise none and send no
    // report.
    currency().MinusUSD(9, true);
    EXPECT_EQ(currency().CurrentUSD(), 0);
    EXPECT_EQ(currencyEvents_, 0) << "dollars raise nothing";
    EXPECT_TRUE(AnalyticsRecorder::Calls().empty());

    EXPECT_EQ(currency().CurrentHeart(), 0) << "without the configuration the maximum is 0";
    EXPECT_EQ((*engine::ParseJson(Prefs::GetString("currency_i")))["player_heart"], 0)
        << "the first read stores it";
    currency().SetHeart(3, true);
    // 3 - 5 is floored to 0. The one heart event belongs to SetHeart, because this call passes
    // false.
    currency().MinusHeart(5, false);
    EXPECT_EQ(currency().CurrentHeart(), 0);
    EXPECT_EQ(heartEvents_, 1);
}

TEST_F(CurrencyTest, AddBoostInfiExtendsFromNowOrFromALaterEnd) {
    // The game clock stands at 2024/03/10 12:00:00.
    struct Case {
        const char* stored;  // nullptr: never granted
        const char* expected;
    };
    // Each grant adds 3600 seconds. An end still ahead is extended (14:00 becomes 15:00); an end
    // equal to now, already past, empty or absent counts from 12:00 and gives 13:00. Text that is
    // not a full date and time, including one without seconds, stays as it was and the grant adds
    // nothing.
    const Case cases[] = {
        {nullptr, "2024/03/10 13:00:00"},
        {"", "2024/03/10 13:00:00"},
        {"2024/03/10 14:00:00", "2024/03/10 15:00:00"},
        {"2024/03/10 12:00:00", "2024/03/10 13:00:00"},
        {"2024/03/01 08:00:00", "2024/03/10 13:00:00"},
        {"tomorrow", "tomorrow"},
        {"2024/03/10 14:00", "2024/03/10 14:00"},
    };
    for (const Case& c : cases) {
        // Clearing the saved entries is not enough, as the store keeps its maps in memory; the
        // reload makes it forget the previous case.
        Prefs::DeleteAll();
        currency().LoadAllDatas();
        AnalyticsRecorder::Clear();
        // The null row skips the setter, so a key that was never written is tested apart from one
        // holding empty text.
        if (c.stored) currency().Boost_Rocket_Infi(c.stored);
        currency().AddBoostInfi(REWARD_TYPE::ROCKET_INFI, "win", "lvl", TYPE_ECONOMY::EARN, 3600, true);
        EXPECT_EQ(currency().Boost_Rocket_Infi(), c.expected) << (c.stored ? c.stored : "(none)");
        EXPECT_EQ(
            AnalyticsRecorder::Calls(),
            (std::vector<AnalyticsCall>{{"TrackEarnSource", {"EARN", "win", "ROCKET_INFI", "3600", "0"}}}))
            << "reported even when the grant is lost";
    }
}

TEST_F(CurrencyTest, SetBoostInfiRestartsFromNow) {
    currency().Patient_patience_infi("2024/03/10 14:00:00");
    // The remaining two hours are dropped: the new end is 12:00 plus 3600 seconds, not 15:00 as an
    // added grant would give.
    currency().SetBoostInfi(REWARD_TYPE::PATIENT_PATIENCE_INFI, "qa", "", 3600, false);
    EXPECT_EQ(currency().Patient_patience_infi(), "2024/03/10 13:00:00");
    // The stored key is spelled differently from the accessor. Saved data depends on this
    // spelling, so renaming it would lose the player's running boost.
    EXPECT_EQ(engine::ParseJson(Prefs::GetString("currency_s"))->at("Patient_Patient_infi"),
              "2024/03/10 13:00:00");
    currency().Boost_Freeze_Infi("garbage");
    // Unreadable text is overwritten here, unlike in AddBoostInfi, because setting never looks at
    // the old end.
    currency().SetBoostInfi(REWARD_TYPE::FREEZE_INFI, "qa", "", 60, false);
    EXPECT_EQ(currency().Boost_Freeze_Infi(), "2024/03/10 12:01:00");
    currency().SetBoostInfi(REWARD_TYPE::SKIP_LOSE, "qa", "", 60, false);
    EXPECT_EQ(AnalyticsRecorder::CallsOf("TrackEarnSource").back().args[2], "SKIP_LOSE");
}

TEST_F(CurrencyTest, TheGameClockRunsOnRealTime) {
    game::TimeUtils::SyncServerTime(At("2024/03/10 23:59:00"));
    // 120 steps of one second take the clock from 23:59:00 to 00:01:00 of the next day, and the
    // 60-second grant then ends at 00:02:00.
    for (int i = 0; i < 120; ++i) engine::World::Step(1.0f);
    currency().AddBoostInfi(REWARD_TYPE::FREEZE_INFI, "w", "", TYPE_ECONOMY::EARN, 60, false);
    EXPECT_EQ(currency().Boost_Freeze_Infi(), "2024/03/11 00:02:00");
}

}  // namespace
