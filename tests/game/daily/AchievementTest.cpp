// Achievements: the saved records, each level announced once when first reached, the best-run
// counter, the hospital's own counter, the claim test, the tab's order and the claim's grant.
#include <gtest/gtest.h>

#include "game/daily/AchievementManager.h"
#include "game/daily/DataAchievement.h"
#include "game/data/DataCurrency.h"
#include "game/services/AnalyticsRecorder.h"
#include "tests/game/daily/DailyTestKit.h"

namespace game {
namespace {

// Tests the achievement rules without any popup, on three small rows put in place of the real
// table. Scores go in through the store, which saves them and queues an id in listIDRecomment when
// a level is first reached; claims go through AchievementManager, which pays gems and steps the
// level. Announced and claimed levels are counted apart, in RecommentState and Level. The order of
// the rows matters, since it settles ties in sorting and one test picks a row by position.
class Achievements : public dailytest::DailyWorld {
protected:
    void SetUp() override {
        DailyWorld::SetUp();
        // Three small rows in this order: 4 (three levels), 10 (best run), 27 (hospital 4).
        auto& rows = config->tableAchievement.datas;
        rows.clear();
        // Row 4 pays 5 gems at a score of 10, 10 at 50 and 20 at 100; the claim tests count on
        // these amounts.
        rows.push_back({4, "", {10, 50, 100}, {5, 10, 20}, 3, 0});
        rows.push_back({10, "", {30, 60}, {5, 10}, 2, 0});
        rows.push_back({27, "", {2, 4}, {7, 9}, 2, 0});
    }
    DataAchievement& store() { return model().achievement; }
    std::vector<int>& queue() { return AchievementManager::listIDRecomment; }
};

TEST_F(Achievements, RecordsAreSavedWithTheirShortNames) {
    // An id without a record reads as its own id with zeros.
    EXPECT_EQ(store().GetAchievementData(4), (ModelAchievementData{4, 0, 0, 0}));
    EXPECT_FALSE(engine::Prefs::HasKey("achievement")) << "a read stores nothing";
    store().AddScore(4, 57);
    store().AddLevel(4);
    // The score of 57 is past both 10 and 50, yet the announced count is 1, since one feed
    // announces one level.
    EXPECT_EQ(engine::Prefs::GetString("achievement"), R"({"4":{"id":4,"sc":57,"lv":1,"re":1}})");
    EXPECT_EQ(LoggedChange("achievement", "4")->dump(), R"({"id":4,"sc":57,"lv":1,"re":1})");
    // Puts a save with the long field names in place and loads it again, so the record compared
    // below comes from that text.
    engine::Prefs::SetString("achievement", R"({"4":{"ID":4,"Score":57,"Level":1,"RecommentState":1}})");
    store().LoadAllDatas();
    EXPECT_EQ(store().GetAchievementData(4), (ModelAchievementData{4, 57, 1, 1}))
        << "an older save still reads";
}

TEST_F(Achievements, EachLevelIsAnnouncedOnceWhenFirstReached) {
    store().AddScore(4, 5);
    EXPECT_TRUE(queue().empty());
    // The total is now 65, past 10 and 50, but the id is queued once.
    store().AddScore(4, 60);  // past two thresholds at once
    EXPECT_EQ(queue(), std::vector<int>{4});
    EXPECT_EQ(store().GetAchievementData(4).RecommentState, 1);
    store().AddScore(4, 1);
    EXPECT_EQ(queue(), std::vector<int>{4}) << "level 0 was announced already";
    AchievementManager::ClaimAchievementEvent(4);
    EXPECT_EQ(queue(), std::vector<int>{4}) << "claiming announces nothing";
    // The score of 67 was already past 50; what changed is the level, now 1 after the claim, so
    // this feed announces the second threshold.
    store().AddScore(4, 1);
    EXPECT_EQ(queue(), (std::vector<int>{4, 4})) << "the next level, found reached by a later feed";
    store().AddScore(99, 500);
    EXPECT_EQ(store().GetAchievementData(99).Score, 500) << "an id without a row keeps its score";
    EXPECT_EQ(queue().size(), 2u);
}

TEST_F(Achievements, TheNursesBestRunAndTheHospitalsLevels) {
    store().DoNotLetTheNusreStop(40);
    EXPECT_EQ(queue(), std::vector<int>{10});
    // Empties the change log, so that an entry found below could only come from the equal run or
    // the shorter one.
    DataSyncUtils::ClearSyncDatas();
    store().DoNotLetTheNusreStop(40);
    store().DoNotLetTheNusreStop(12);
    EXPECT_EQ(store().GetAchievementData(10).Score, 40);
    EXPECT_EQ(LoggedChange("achievement", "10"), std::nullopt) << "nothing written for a run not better";
    store().DoNotLetTheNusreStop(41);
    EXPECT_EQ(store().GetAchievementData(10).Score, 41);
    GameSetting::IDHospital(4);
    // The hospital decides which achievement counts: 27 in hospital 4 and 13 in hospital 1, with
    // 16 left alone here.
    store().CompleteLevelsInWorld(1);
    EXPECT_EQ(store().GetAchievementData(27).Score, 1);
    EXPECT_EQ(store().GetAchievementData(16).Score, 0);
    GameSetting::IDHospital(1);
    store().CompleteLevelsInWorld(1);
    EXPECT_EQ(store().GetAchievementData(13).Score, 1);
}

TEST_F(Achievements, TheClaimTestAndTheTabsOrder) {
    EXPECT_FALSE(AchievementManager::CanClaimAchievement());
    store().SetScore(27, 2);   // claimable: 1.0
    store().SetScore(4, 5);    // 0.5
    store().SetScore(10, 15);  // 0.5, after 4 in the table
    EXPECT_TRUE(AchievementManager::CanClaimAchievement());
    AchievementManager::SortListAchievement();
    auto order = [] {
        std::vector<int> ids;
        for (const auto& row : AchievementManager::ListAchievement) ids.push_back(row.ID);
        return ids;
    };
    EXPECT_EQ(order(), (std::vector<int>{27, 4, 10}));
    // Both levels of row 27 are now claimed. A complete row gets -1 as its share, which sorts it
    // below even an untouched one at 0.
    store().SetLevel(27, 2);  // complete
    AchievementManager::SortListAchievement();
    EXPECT_EQ(order(), (std::vector<int>{4, 10, 27}));
    EXPECT_FLOAT_EQ(AchievementManager::ListAchievement.back().percentDone, -1);
    EXPECT_FALSE(AchievementManager::CanClaimAchievement());
}

TEST_F(Achievements, ALevelCountBeyondTheThresholdsIsNotReadPast) {
    // At level 2 the row still looks unfinished by MaxLevel, but its lists end at index 1. Neither
    // the claim test nor the claim may go on to index 2.
    config->tableAchievement.datas[1].MaxLevel = 5;  // two thresholds only
    store().SetScore(10, 100);
    store().SetLevel(10, 2);
    EXPECT_FALSE(AchievementManager::CanClaimAchievement());
    AchievementManager::Claim(10);
    EXPECT_EQ(store().GetAchievementData(10).Level, 2);
}

TEST_F(Achievements, AClaimGrantsTheLevelsGemsQuietlyAndStepsTheLevel) {
    GameSetting::Open_Event_Happines = 1;
    // Plants a happiness task in the Doing state with its event switched on; the claim below is
    // what moves it to Claim.
    model().happiness.SaveHappinessState({3, 5, 0, 1, HappinessTaskState::Doing});
    store().SetScore(4, 55);
    model().currency.CurrentGem(3);
    // Clears earlier calls, so the last event read below belongs to this claim.
    AnalyticsRecorder::Clear();
    AchievementManager::Claim(4);
    // 3 gems to start with and 5 for the first level make 8; the second claim adds 10 for 18, and
    // the refused third adds nothing.
    EXPECT_EQ(model().currency.CurrentGem(), 8);
    EXPECT_EQ(store().GetAchievementData(4).Level, 1);
    EXPECT_EQ(model().happiness.GetHappinessTaskData(3).State, HappinessTaskState::Claim);
    const auto events = AnalyticsRecorder::CallsOf("CustomEventTracking");
    ASSERT_FALSE(events.empty());
    const std::vector<std::string>& args = events.back().args;
    ASSERT_EQ(args.size(), 5u);
    EXPECT_EQ(args[0], "achievement");
    EXPECT_EQ(args[1], "achievement_id=4");
    EXPECT_EQ(args[2].rfind("achievement_name=", 0), 0u);
    EXPECT_EQ(args[3], "value=5");
    EXPECT_EQ(args[4], "item_id=Gem");
    AchievementManager::Claim(4);
    EXPECT_EQ(store().GetAchievementData(4).Level, 2) << "55 reaches the second threshold too";
    AchievementManager::Claim(4);
    EXPECT_EQ(store().GetAchievementData(4).Level, 2) << "the third is not reached";
    EXPECT_EQ(model().currency.CurrentGem(), 18);
    GameSetting::Open_Event_Happines = 0;
}

}  // namespace
}  // namespace game
