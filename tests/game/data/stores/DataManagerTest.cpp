// The data manager: world-map coins and their reports, tutorial flags, played time, the model's reload.
#include <gtest/gtest.h>

#include "StoreTestKit.h"
#include "engine/core/Time.h"

namespace {

using datastoretest::StoreTest;
using engine::Prefs;
using game::AnalyticsCall;
using game::AnalyticsRecorder;
using game::TYPE_ECONOMY;

using DataManagerTest = StoreTest;

TEST_F(DataManagerTest, TheManagerIsTheOneInstanceAndHoldsTheModel) {
    EXPECT_EQ(game::DataManager::GetInstance(), &manager());
    EXPECT_EQ(game::DataManager::GetDataModel(), &model());
    EXPECT_EQ(game::DataHelper::dataManager(), &manager());
    EXPECT_EQ(model().listDatas().size(), 19u);
    EXPECT_EQ(model().tutorial.GetPrefix(), "tutorial");
    // The accessor and the model must hand out the same object; two stores with one prefix would
    // each keep their own maps and overwrite each other's saves.
    EXPECT_EQ(&manager().m_DataWCB(), &model().welcomeBack) << "the welcome-back store exists";
    EXPECT_EQ(model().listDatas().back(), &model().welcomeBack) << "listed last, after the older stores";
}

TEST_F(DataManagerTest, SpendingCoinsMayGoBelowZeroAndReportsTheFullAmount) {
    manager().GetDataWorldmap(1).CurrentCoin(20);
    AnalyticsRecorder::Clear();
    manager().MinusWorldmapCoin(1, 50, "upgrade", "bed2", false);
    // 20 - 50 is kept as -30: unlike gems, coins have no floor, so code that reads them must
    // expect negative amounts.
    EXPECT_EQ(manager().GetWorldmapCoin(1), -30);
    const std::vector<AnalyticsCall> expected = {{"TrackSpentSource", {"upgrade", "bed2", "COIN", "50", "0"}},
                                                 {"TrackCoinChange", {"upgrade", "SPENT", "bed2", "-50"}}};
    EXPECT_EQ(AnalyticsRecorder::Calls(), expected);
}

TEST_F(DataManagerTest, EarningAndSettingCoinsReportTheirKind) {
    manager().AddWorldmapCoin(1, 100, "win", "level3", TYPE_ECONOMY::EARN, false);
    // The coins go from 100 to 40. The earn report names the new amount 40, the change report the
    // difference of -60, and the two use different words for the same action, SETCOIN and
    // FORCESET.
    manager().SetWorldmapCoin(1, 40, "qa", "panel", false);
    EXPECT_EQ(manager().GetWorldmapCoin(1), 40);
    const std::vector<AnalyticsCall> expected = {{"TrackEarnSource", {"EARN", "win", "COIN", "100", "0"}},
                                                 {"TrackCoinChange", {"win", "EARN", "level3", "100"}},
                                                 {"TrackEarnSource", {"SETCOIN", "qa", "COIN", "40", "0"}},
                                                 {"TrackCoinChange", {"qa", "FORCESET", "panel", "-60"}}};
    EXPECT_EQ(AnalyticsRecorder::Calls(), expected) << "a forced set reports the change, so before = 100";
}

TEST_F(DataManagerTest, NewestMapIsTheHighestMadeSoFar) {
    // Before any map has been made the answer is 1, not 0.
    EXPECT_EQ(manager().GetNewestMap(), 1);
    manager().GetDataWorldmap(1);
    EXPECT_EQ(manager().GetNewestMap(), 1);
    // Map 2 is skipped on purpose: the result is the highest number, not the count of maps, which
    // would be 2.
    manager().GetDataWorldmap(3);
    EXPECT_EQ(manager().GetNewestMap(), 3);
}

TEST_F(DataManagerTest, TutorialFlagsLiveInTheTutorialStore) {
    // Asking for an unknown flag stores it as 0, so even a plain query changes the saved entry.
    EXPECT_EQ(manager().GetTutorial("tut_map_1"), 0);
    EXPECT_EQ(Prefs::GetString("tutorial_i"), R"({"tut_map_1":0})");
    manager().SetTutorial("tut_map_1", 1);
    EXPECT_EQ(manager().GetTutorial("tut_map_1"), 1);
    EXPECT_EQ(LoggedChange("tutorial_i", "tut_map_1"), engine::OrderedJson(1));
}

TEST_F(DataManagerTest, DecorationOptionsOfAWorldMapAreItsDecorationStoresNumbers) {
    // The arguments are world, option and item, in that order: item 15 becomes the key and option
    // 2 its value in the store of world 1.
    manager().SetItemDecorateData(1, 2, 15);
    EXPECT_EQ(Prefs::GetString("decorate_world1_i"), R"({"15":2})");
    EXPECT_EQ(LoggedChange("decorate_world1_i", "15"), engine::OrderedJson(2));
}

TEST_F(DataManagerTest, PlayedTimeCountsEveryRealSecond) {
    manager().RecordTimePlayed();
    EXPECT_EQ(model().achievement.GetAchievementData(20).Score, 1) << "the first count is at once";
    // 12 steps of 0.25 seconds are 3 seconds, which added to the immediate first count give 4.
    for (int i = 0; i < 12; ++i) engine::World::Step(0.25f);
    EXPECT_EQ(model().achievement.GetAchievementData(20).Score, 4);
    engine::Time::SetTimeScale(0.0f);
    // Another 2 seconds pass with the time scale at 0, and the score still rises from 4 to 6.
    for (int i = 0; i < 8; ++i) engine::World::Step(0.25f);
    EXPECT_EQ(model().achievement.GetAchievementData(20).Score, 6)
        << "real time runs while the game is paused";
    // The time scale is global and would otherwise stay at 0 for the tests that follow.
    engine::Time::SetTimeScale(1.0f);
    EXPECT_TRUE(LoggedChange("achievement", "20"));
    EXPECT_EQ(engine::ParseJson(Prefs::GetString("achievement"))->at("20").at("sc"), 6);
}

TEST_F(DataManagerTest, ReloadRereadsEveryStoreInPlace) {
    game::DataWorldmap& world = manager().GetDataWorldmap(1);
    // Writing first makes sure the maps are in memory, so the values checked at the end can only
    // come from a real reread.
    world.Level(3);
    model().iap.UserType("F2");
    model().welcomeBack.SetInt("day", 1);
    Prefs::SetString("world1_i", R"({"level":8})");
    Prefs::SetString("IAP_s", R"({"user_type":"F1"})");
    Prefs::SetString("WelcomeBack_i", "{}");
    model().LoadAllDatas();
    // The store is refilled, not replaced, so references that callers took before the reload
    // remain valid.
    EXPECT_EQ(&manager().GetDataWorldmap(1), &world);
    EXPECT_EQ(world.Level(), 8);
    EXPECT_EQ(model().iap.UserType(), "F1");
    // The saved map is now empty, so the 1 held in memory has to disappear; a reload that merged
    // the two would keep it.
    EXPECT_EQ(model().welcomeBack.GetInt("day"), 0);
}

}  // namespace
