// The season store: points passing levels up to the gold track's last, granted levels, claims, the
// saved text and change log, damaged and replaced saves.
#include <gtest/gtest.h>

#include "game/daily/DataSeasonPass.h"
#include "game/data/DataManagerEvent.h"
#include "game/services/AnalyticsRecorder.h"
#include "tests/game/daily/DailyTestKit.h"

namespace game {
namespace {

constexpr int kSeason = 7;

// Records the order of the events a store call raises. A track row's index is the level it is paid
// from: level 0 costs 100, level 1 costs 150, level 2 costs 200, and 30 is the gold track's last
// level.
class SeasonStore : public dailytest::DailyWorld {
protected:
    void SetUp() override {
        DailyWorld::SetUp();
        Track({100, 150, 200}, 30);
        DataManagerEvent::onSSPLevelChange.Subscribe(onLevel);
        DataManagerEvent::onSSPPointChange.Subscribe(onPoints);
    }
    void TearDown() override {
        // The events are static and outlive the fixture, while both delegates capture it, so they
        // must come off before it is destroyed.
        DataManagerEvent::onSSPLevelChange.Unsubscribe(onLevel);
        DataManagerEvent::onSSPPointChange.Unsubscribe(onPoints);
        DailyWorld::TearDown();
    }

    DataSeasonPass& store() { return model().seasonPass; }
    // Puts the season at a chosen level and score. Assigning the fields does not save them, hence
    // the explicit save. The events are cleared and canAutoShow lowered last, so what a test reads
    // afterwards comes from its own call.
    void Start(int level, int score) {
        SSPRecord record = store().GetSSPData(kSeason);
        record->Level = level;
        record->Score = score;
        store().SaveSSPState(record);
        events.clear();
        SeasonPassManager::canAutoShow = false;
    }

    std::vector<std::string> events;
    Delegate<> onLevel{[this] { events.push_back("level"); }};
    Delegate<> onPoints{[this] { events.push_back("points"); }};
};

TEST_F(SeasonStore, AFirstLookMakesAFreeRecordSavedAndLogged) {
    const SSPRecord record = store().GetSSPData(kSeason);
    EXPECT_EQ(*record, (ModelSSPData{kSeason, 0, 0, {}, {}, {}, "free", 0}));
    const char* expected =
        R"({"7":{"id":7,"lv":0,"sc":0,"cs_f":[],"cs_fa":[],"cs_g":[],"tp":"free","si":0}})";
    EXPECT_EQ(engine::Prefs::GetString("season_pass"), expected);
    // The log entry holds the one season's object without the map around it. Both sides are
    // compared as text, so the order of the fields counts too.
    EXPECT_EQ(LoggedChange("season_pass", "7")->dump(), engine::ParseOrderedJson(expected)->at("7").dump());
    EXPECT_EQ(engine::Prefs::GetString("season_pass_i"), "") << "the base maps stay empty";
}

struct ScoreCase {
    const char* name;
    int rows;          // track rows: 100, 150, 200, then 100 each
    int level, score;  // before
    int points;        // AddScore, or levels for AddLevel when `addLevel`
    bool addLevel;
    int wantLevel, wantScore;
    std::vector<std::string> wantEvents;
    bool wantAutoShow;
};

// A row is paid once the score reaches its cost, and the rest carries on: 260 - 100 - 150 leaves
// 10 at level 2, with one level event per row and the points event last. AddLevel moves the level
// directly, 28 + 5 being cut to 30, keeps the score and raises a single level event. A 31st row is
// paid once, 500 - 100 = 400, while the level stays 30.
TEST_F(SeasonStore, PointsAndLevelsFollowTheTrack) {
    const std::vector<ScoreCase> cases = {
        {"260 from 0 passes two rows", 3, 0, 0, 260, false, 2, 10, {"level", "level", "points"}, true},
        {"0 settles a level already paid", 3, 1, 150, 0, false, 2, 0, {"level", "points"}, true},
        {"short of the row", 3, 1, 20, 100, false, 1, 120, {"points"}, false},
        {"29 with plenty stops at 30", 30, 29, 0, 5000, false, 30, 4900, {"level", "points"}, true},
        {"30 past the last row keeps its points", 30, 30, 0, 500, false, 30, 500, {"points"}, false},
        {"30 with a row of its own pays it once", 31, 30, 0, 500, false, 30, 400, {"level", "points"}, true},
        {"5 levels at 28 reach 30", 30, 28, 40, 5, true, 30, 40, {"level"}, false},
        {"2 levels at 1", 3, 1, 40, 2, true, 3, 40, {"level"}, false},
    };
    for (const ScoreCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<int> points = {100, 150, 200};
        // Rows past the third cost 100 each. Index 30 exists only with 31 rows, which separates
        // the two cases that start at level 30.
        points.resize(c.rows, 100);
        Track(points, 30);
        Start(c.level, c.score);
        if (c.addLevel)
            store().AddLevel(kSeason, c.points, true);
        else
            store().AddScore(kSeason, c.points, true);
        const SSPRecord record = store().GetSSPData(kSeason);
        EXPECT_EQ(record->Level, c.wantLevel);
        EXPECT_EQ(record->Score, c.wantScore);
        EXPECT_EQ(events, c.wantEvents);
        // Set by AddScore when a row was paid, even if the level stays at 30; AddLevel leaves it
        // false.
        EXPECT_EQ(SeasonPassManager::canAutoShow, c.wantAutoShow);
    }
}

// Seasons 1 to 4 are written before they are looked up, so the writer makes the record and leaves
// its type unset, where a first GetSSPData would have made it "free".
TEST_F(SeasonStore, ASeasonWithoutARecordGetsAPartialOne) {
    store().AddLevel(1, 5, false);
    EXPECT_EQ(*store().GetSSPData(1), (ModelSSPData{1, 5, 0, {}, {}, {}, std::nullopt, 0}))
        << "the count, not 1";
    store().AddLevel(2, 40, false);
    EXPECT_EQ(store().GetSSPData(2)->Level, 30) << "capped at the gold track's last level";
    // The 260 points stay whole at level 0, although they would pay the first two rows: a record
    // made by AddScore is not settled against the track in that call.
    store().AddScore(3, 260, false);
    EXPECT_EQ(*store().GetSSPData(3), (ModelSSPData{3, 0, 260, {}, {}, {}, std::nullopt, 0}));
    store().SetShowIntro(4, 1);
    EXPECT_EQ(*store().GetSSPData(4), (ModelSSPData{4, 0, 0, {}, {}, {}, std::nullopt, 1})) << "level 0";
    EXPECT_EQ(LoggedChange("season_pass", "4")->dump(),
              R"({"id":4,"lv":0,"sc":0,"cs_f":[],"cs_fa":[],"cs_g":[],"tp":null,"si":1})");
    const auto levels = AnalyticsRecorder::CallsOf("CustomEventTracking");
    ASSERT_EQ(levels.size(), 2u);
    EXPECT_EQ(levels[0].args, (std::vector<std::string>{"SeasionPass", "Type=CompleteLevel", "LevelSSP=5",
                                                        "Level=13", "Hospital=1", "WorldMap=1"}));
}

// The first free claim of a level goes to the free list and each repeat to the ad list. Repeats
// are appended, not merged, and the gold list keeps its duplicates too.
TEST_F(SeasonStore, AFreeRewardTakenAgainIsTheAdClaim) {
    store().AddClaimStateFree(kSeason, 4);
    store().AddClaimStateFree(kSeason, 4);
    EXPECT_EQ(store().GetSSPData(kSeason)->ClaimStateFree, std::vector<int>{4});
    EXPECT_EQ(store().GetSSPData(kSeason)->ClaimStateFreeAds, std::vector<int>{4});
    store().AddClaimStateFree(kSeason, 4);
    EXPECT_EQ(store().GetSSPData(kSeason)->ClaimStateFreeAds, (std::vector<int>{4, 4}));
    store().AddClaimStateGold(kSeason, 2);
    store().AddClaimStateGold(kSeason, 2);
    EXPECT_EQ(store().GetSSPData(kSeason)->ClaimStateGold, (std::vector<int>{2, 2}));
}

TEST_F(SeasonStore, AHolderSeesChangesAndItsSettersWriteThrough) {
    const SSPRecord held = store().GetSSPData(kSeason);
    store().AddScore(kSeason, 260, false);
    EXPECT_EQ(held->Level, 2) << "the holder shares the store's record";
    held->_Type(DataSeasonPass::SSPTypeGold);
    // Reloading goes back to the saved text, so the type and level read next are what was written,
    // not what memory held.
    store().LoadAllDatas();
    EXPECT_EQ(store().GetSSPData(kSeason)->Type, "gold") << "saved by the setter";
    EXPECT_EQ(store().GetSSPData(kSeason)->Level, 2);
}

TEST_F(SeasonStore, ADamagedSaveReadsEmptyAndIsWrittenOver) {
    // In order: broken JSON, an array in place of the map, an id of the wrong type, and a claim
    // list that is a string. One bad field costs the whole record.
    for (const char* damaged :
         {"{not json", R"([1,2])", R"({"7":{"id":"x"}})", R"({"7":{"id":7,"cs_f":"4"}})"}) {
        SCOPED_TRACE(damaged);
        engine::Prefs::SetString("season_pass", damaged);
        store().LoadAllDatas();
        EXPECT_EQ(*store().GetSSPData(kSeason), (ModelSSPData{kSeason, 0, 0, {}, {}, {}, "free", 0}));
        EXPECT_EQ(engine::Prefs::GetString("season_pass").rfind(R"({"7":{"id":7,"lv":0)", 0), 0u);
    }
}

TEST_F(SeasonStore, TheServersSaveIsReadAfterItIsApplied) {
    // This look leaves a free record in the store's memory, so the test fails if applying the
    // server's save changes the saved text alone.
    const SSPRecord before = store().GetSSPData(kSeason);
    const std::string server =
        R"({"7":{"id":7,"lv":12,"sc":30,"cs_f":[0,1],"cs_fa":[],"cs_g":[0],"tp":"gold","si":1}})";
    engine::OrderedJson snapshot = engine::OrderedJson::object();
    snapshot["season_pass"] = server;
    ASSERT_TRUE(DataSyncUtils::SaveData(snapshot.dump()));
    const SSPRecord after = store().GetSSPData(kSeason);
    EXPECT_EQ(*after, (ModelSSPData{kSeason, 12, 30, {0, 1}, {}, {0}, "gold", 1}));
    EXPECT_NE(after, before) << "the dropped record is not the one read back";
}

}  // namespace
}  // namespace game
