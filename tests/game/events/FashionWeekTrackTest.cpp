// Emeralds and the rank track: what each earning call adds, the rank-up step, the claimed list and
// the claim dot.
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "game/events/fashionweek/FashionWeekShowButtonMap.h"
#include "tests/game/events/FashionWeekTestKit.h"

namespace game {
namespace {

// Each test stores a running week with RunningWeek, sets emeralds, rank or claims on the
// DataFashionWeek of the live model, then reads them back after LoadRank or CanClaimReward.
// Earning only adds emeralds; a separate step pays a row's Point out of them and raises the rank.
// The onRankUp hook decides how far one step goes, since a hook that calls LoadRank again keeps
// climbing. Tests of exact amounts replace the reward table through Track, while the others run on
// the built-in rows.
class FashionTrack : public fashiontest::FashionWorld {};

TEST_F(FashionTrack, EachEarningCallAddsItsMonthsField) {
    RunningWeek();
    struct Case {
        void (DataFashionWeek::*call)();
        int FashionWeek::*field;
    };
    // Pairs each earning method with the month's column it has to add, through member pointers, so
    // one loop checks all eight. A new earning call needs its own pair here.
    const Case cases[] = {{&DataFashionWeek::SetExcFreeze, &FashionWeek::ExcFreeze},
                          {&DataFashionWeek::SetExcInstantCare, &FashionWeek::ExcInstantCare},
                          {&DataFashionWeek::SetExcAutoBed, &FashionWeek::ExcAutoBed},
                          {&DataFashionWeek::SetExcDoubleSpeed, &FashionWeek::ExcDoubleSpeed},
                          {&DataFashionWeek::SetExcSuperMachine, &FashionWeek::ExcSuperMachine},
                          {&DataFashionWeek::SetExcDoubleEarning, &FashionWeek::ExcDoubleEarning},
                          {&DataFashionWeek::SetExcDoubleSkill, &FashionWeek::ExcDoubleSkill},
                          {&DataFashionWeek::SetExcPass1level, &FashionWeek::ExcPass1level}};
    // Distinct values, so a call reading the wrong field shows.
    int value = 1;
    // The columns get 1 to 8 in the row the month override selects, so Month() below reads the
    // same values back.
    for (const Case& c : cases) config->tableFashionWeek.datas[fashiontest::kMonth].*c.field = value++;
    int total = 0;
    // The total is checked after each call: 1, then 3, then 6, up to 36. A call that adds a
    // neighbour's column fails at its own step rather than only in the final sum.
    for (const Case& c : cases) {
        (week().*c.call)();
        total += Month().*c.field;
        EXPECT_EQ(week().GetcollectEmerald(), total);
    }
    EXPECT_TRUE(DataFashionWeek::isPass1Level);
    EXPECT_EQ(week().EmeraldRank(), 0) << "earning never ranks up by itself";
}

TEST_F(FashionTrack, NothingIsEarnedOutsideTheWeekOrBelowItsLevel) {
    // The week ends at 11:00 while the fixture's clock stands at 12:00 of the same day, so it is
    // over by an hour.
    RunningWeek(7, "2026/12/27 00:00:00", "2026/12/28 11:00:00");
    week().SetExcFreeze();
    week().SetExcPass1level();
    EXPECT_EQ(week().GetcollectEmerald(), 0) << "after FSWTime";
    EXPECT_FALSE(DataFashionWeek::isPass1Level);
    RunningWeek();
    // The week is running again here, so only the player's level, one short of the unlock, can
    // stop the earning.
    data->GetDataWorldmap(1).Level(Month().LevelUnlock - 1);
    week().SetExcFreeze();
    EXPECT_EQ(week().GetcollectEmerald(), 0) << "below the month's unlock level";
}

TEST_F(FashionTrack, LoadRankClimbsOneLevelPerCallAndCarriesTheRest) {
    RunningWeek();
    Track({10, 20, 30, 40});
    // With an argument CollectEmerald stores the amount; without one it reads it. The 10 equals
    // the first row's Point, which tests the boundary.
    week().CollectEmerald(10);
    week().LoadRank();
    EXPECT_EQ(week().EmeraldRank(), 1) << "exactly the Point ranks up";
    EXPECT_EQ(week().CollectEmerald(), 0);
    // 95 emeralds pay levels 2, 3 and 4 in turn: 95 - 20 = 75, 75 - 30 = 45, 45 - 40 = 5.
    week().CollectEmerald(20 + 30 + 40 + 5);
    // Without the map button one call is one level; the claim test climbs as it asks.
    for (int rank = 2; rank <= 4; ++rank) {
        // CanClaimReward takes one rank step itself before it answers, so asking changes the rank
        // and the emeralds. The order of these two checks matters.
        EXPECT_TRUE(DataFashionWeek::CanClaimReward());
        EXPECT_EQ(week().EmeraldRank(), rank);
    }
    EXPECT_EQ(week().CollectEmerald(), 5);
    // Rank 4 has no fifth row to pay for, so this call moves the rank straight to kTrackLevels and
    // leaves the 5 emeralds unspent.
    week().LoadRank();
    EXPECT_EQ(week().EmeraldRank(), DataFashionWeek::kTrackLevels)
        << "past the last row the track is complete";
    EXPECT_EQ(week().CollectEmerald(), 5);
}

TEST_F(FashionTrack, WithTheMapButtonOneCallClimbsAllThatIsPaid) {
    RunningWeek();
    Track({10, 20, 30, 40});
    int refreshes = 0;
    // Stands in for the map button: the hook calls LoadRank again, so each rank-up triggers the
    // next step until the emeralds no longer cover a Point. It captures a local, which is fine
    // because TearDown clears the hook.
    DataFashionWeek::onRankUp = [&] {
        ++refreshes;
        DataManager::GetDataModel()->fashionWeek.LoadRank();
    };
    // 61 pays 10, 20 and 30 and leaves 1. The last nested call finds 1 below 40, ranks nothing up
    // and so fires no fourth refresh.
    week().CollectEmerald(10 + 20 + 30 + 1);
    week().LoadRank();
    EXPECT_EQ(week().EmeraldRank(), 3);
    EXPECT_EQ(week().CollectEmerald(), 1);
    EXPECT_EQ(refreshes, 3);
}

// The map button's face: enabling it climbs every paid level, its bar shows the way to the next one,
// its picture that level's reward; later rank-ups refresh it until it goes.
TEST_F(FashionTrack, TheMapButtonClimbsAndShowsTheNextLevel) {
    RunningWeek();
    Track({10, 20, 30});
    // Index 2 is level 3, the next level once two are paid; two rewards tell it apart from the
    // single-reward rows.
    config->tableFashionWeekReward.datas[2].Rewards = {{1, 10, 0, 0}, {2, 3, 0, 0}};
    week().CollectEmerald(10 + 20 + 15);
    engine::GameObject* object = engine::GameObject::Create("ButtonMap");
    // The object stays inactive until its bar and picture are assigned, because enabling it
    // already climbs and draws with them.
    object->SetActive(false);
    auto* face = object->AddComponent<FashionWeekShowButtonMap>();
    engine::GameObject* bar = engine::GameObject::Create("Bar");
    engine::GameObject* picture = engine::GameObject::Create("Reward");
    face->TimeBar = bar->AddComponent<engine::Image>();
    face->imgReward = picture->AddComponent<engine::Image>();
    object->SetActive(true);
    EXPECT_EQ(week().EmeraldRank(), 2);
    // 45 emeralds paid 10 and 20, so 15 of level 3's 30 remain and the bar is half full.
    EXPECT_FLOAT_EQ(face->TimeBar->fillAmount(), 15.f / 30.f);
    EXPECT_EQ(face->lstRewards.size(), 2u) << "level 3's two rewards";

    // SetcollectEmerald adds to the amount, unlike CollectEmerald(n): 15 + 15 reaches level 3's
    // Point of 30.
    week().SetcollectEmerald(15);
    week().LoadRank();  // the track's own step reaches the button
    EXPECT_EQ(week().EmeraldRank(), DataFashionWeek::kTrackLevels) << "past the last row: complete";
    EXPECT_FLOAT_EQ(face->TimeBar->fillAmount(), 1.f);
    EXPECT_EQ(face->lstRewards.size(), 2u) << "the last level's rewards";

    engine::Destroy(object);
    // Destruction takes effect in the world's step, so the instance and the hook are checked only
    // after it.
    engine::World::Step(0.02f);
    EXPECT_EQ(FashionWeekShowButtonMap::Instance(), nullptr);
    EXPECT_FALSE(DataFashionWeek::onRankUp) << "no refresh of a button that is gone";
}

TEST_F(FashionTrack, ACompleteTrackStaysAtFifteen) {
    RunningWeek();
    // Track is not called here, so this counts the built-in rows and makes rank 15 the end of the
    // track.
    ASSERT_EQ(DataFashionWeek::NumberOfRows(), 15);
    week().EmeraldRank(15);
    week().CollectEmerald(5000);
    week().LoadRank();
    EXPECT_EQ(week().EmeraldRank(), 15);
    EXPECT_EQ(week().CollectEmerald(), 5000);
}

TEST_F(FashionTrack, ClaimsAreAListWithoutDuplicatesPerEvent) {
    RunningWeek(7);
    // The second claim of 2 leaves the list alone, and 1 is appended after it: the list keeps the
    // order of claiming, not of level. The key ends in the event's id.
    week().SetDataClaim(2);
    week().SetDataClaim(2);
    week().SetDataClaim(1);
    EXPECT_EQ(week().GetString("ClaimEmerald_7"), "[2,1]");
    EXPECT_EQ(DataFashionWeek::GetDataClaimNoti(), 2);
    EXPECT_EQ(week().GetDataClaim(1), 1);
    EXPECT_EQ(week().GetDataClaim(3), 0);
    RunningWeek(8);
    EXPECT_EQ(DataFashionWeek::GetDataClaimNoti(), 0) << "a new event starts with nothing claimed";
    EXPECT_EQ(week().EmeraldRank(), 0);
}

TEST_F(FashionTrack, AClaimWaitsOnlyWhileAReachedLevelIsUnclaimed) {
    RunningWeek();
    week().EmeraldRank(4);
    for (int level = 1; level <= 4; ++level) {
        EXPECT_TRUE(DataFashionWeek::CanClaimReward()) << level;
        week().SetDataClaim(level);
    }
    EXPECT_FALSE(DataFashionWeek::CanClaimReward()) << "rank 4 with 1 to 4 claimed";
    // Stores exactly what level 5 costs; the claim test below then climbs to rank 5 before it
    // looks for an unclaimed level.
    week().CollectEmerald(week().PointOfNextLevel());
    EXPECT_TRUE(DataFashionWeek::CanClaimReward()) << "rank 5 waits";
    EXPECT_EQ(week().EmeraldRank(), 5);
}

TEST_F(FashionTrack, TheScreenOpensByItselfOnceThenWhileAClaimWaits) {
    RunningWeek();
    EXPECT_TRUE(DataFashionWeek::CanAutoShowPopupFashionWeek()) << "first arrival of the event";
    // The first call used up the event's one free opening, and at rank 0 no claim is waiting.
    EXPECT_FALSE(DataFashionWeek::CanAutoShowPopupFashionWeek());
    week().EmeraldRank(1);
    EXPECT_TRUE(DataFashionWeek::CanAutoShowPopupFashionWeek());
    EXPECT_TRUE(DataFashionWeek::CanAutoShowPopupFashionWeek()) << "every arrival while level 1 waits";
    week().SetDataClaim(1);
    EXPECT_FALSE(DataFashionWeek::CanAutoShowPopupFashionWeek());
    DataFashionWeek::ShowFashinWeek = false;
    // Level 2 is reached and unclaimed, so the hidden event alone keeps the screen closed.
    week().EmeraldRank(2);
    EXPECT_FALSE(DataFashionWeek::CanAutoShowPopupFashionWeek()) << "never while the event is hidden";
}

}  // namespace
}  // namespace game
