// The runner's decisions apart from its scene: the run's values by rank and difficulty type, the
// tuning-table check, and the spawner's lanes, kinds, quotas and limits over long seeded runs,
// including the case where no kind is admissible.
#include <gtest/gtest.h>

#include <vector>

#include "engine/io/Random.h"
#include "game/minigames/run/RunnerRules.h"

namespace minigamestest {
namespace {

using game::RunnerRules;
using game::RunnerSpawnRules;

// The percentages add up to 100 (35 + 30 + 5 + 20 + 5 + 5), so the row shares a whole run out
// among the kinds. Tests that need other limits change their own copy, since the row is returned
// by value.
game::ItemMiniGameRun Row() {
    game::ItemMiniGameRun row;
    row.totalTime = 60, row.durationSpawnItem = 2, row.percentDifficultType1 = 10,
    row.percentDifficultType2 = 10;
    row.maxItemDie = 2, row.maxItemReward = 3;
    row.percentDie = 35, row.percentPoint = 30, row.percentGem = 5, row.percentCoin = 20;
    row.percentBoostGP = 5, row.percentBoostMiniGame = 5;
    return row;
}

// Rules ready to draw from, with every booster unlocked. The defaults stand for 60 seconds at one
// item a second; tests that lock boosters or spend quotas do so on the returned object, after
// Restart has worked out the totals.
RunnerSpawnRules Spawner(const game::ItemMiniGameRun& row, float seconds = 60, float every = 1) {
    RunnerSpawnRules s;
    s.boosterUnlocked = [](int) { return true; };
    s.Restart(row, {1, seconds, every});
    return s;
}

TEST(RunnerRules, DifficultyByRankAndType) {
    struct Case {
        int rank, type;
        float time, every;
    };
    // Rank 0 leaves the row as it is. At rank 3 with 10 percent a rank, type 1 lengthens the run,
    // 60 * 1.3 = 78, and type 2 shortens the spawn interval, 2 * 0.7 = 1.4; each type leaves the
    // other value alone.
    for (const Case& c : std::vector<Case>{{0, 1, 60, 2}, {0, 2, 60, 2}, {3, 1, 78, 2}, {3, 2, 60, 1.4f}}) {
        SCOPED_TRACE(testing::Message() << "rank " << c.rank << " type " << c.type);
        const game::RunnerRun run = RunnerRules::Difficulty(Row(), c.rank, c.type);
        EXPECT_FLOAT_EQ(run.totalTimeWin, c.time);
        EXPECT_FLOAT_EQ(run.durationSpawnItem, c.every);
    }
    engine::Random::Seed(3);
    // Indexed by the type itself, which is 1 or 2, so slot 0 is not looked at.
    bool seen[3] = {false, false, false};
    for (int i = 0; i < 40; ++i) seen[RunnerRules::DrawDifficulty(Row(), 3).type] = true;
    EXPECT_TRUE(seen[1] && seen[2]) << "both types are drawn";
}

TEST(RunnerRules, ATableThatCannotDriveARunIsNamed) {
    game::TableItemMiniGameRun table;
    EXPECT_NE(RunnerRules::TableProblem(table).find("MiniGameRun"), std::string::npos);
    // The unary plus turns each lambda into a plain function pointer; without it the two closures
    // have different types and the list has no common type to deduce.
    for (auto set : {+[](game::ItemMiniGameRun& r) { r.durationSpawnItem = 0; },
                     +[](game::ItemMiniGameRun& r) { r.totalTime = -1; }}) {
        table.datas = {Row()};
        set(table.datas[0]);
        EXPECT_NE(RunnerRules::TableProblem(table).find("MiniGameRun"), std::string::npos);
    }
    // The unchanged row must yield an empty text, which shows that the complaints above come from
    // the one field each case spoils.
    table.datas = {Row()};
    EXPECT_EQ(RunnerRules::TableProblem(table), "");
}

TEST(RunnerSpawn, LanesNeverRepeatAndQuotasAndLimitsHoldOverALongRun) {
    engine::Random::Seed(17);
    game::ItemMiniGameRun row = Row();
    row.maxItemReward = 2;
    // 400 seconds at one item a second match the 400 draws below, so the quotas run down within
    // the loop.
    RunnerSpawnRules s = Spawner(row, 400, 1);
    int lastLane = -1, rewardsInRow = 0, diesInRow = 0;
    for (int i = 0; i < 400; ++i) {
        const int lane = s.NextLane();
        EXPECT_NE(lane, lastLane) << "item " << i;
        lastLane = lane;
        // Asked before NextKind, because the draw changes the counts the answer depends on. Once
        // the obstacle quota is spent an obstacle can no longer be demanded after two pickups, so
        // the check below is skipped then.
        const bool obstacleAdmissible = s.Admissible(game::kObstacle);
        const int kind = s.NextKind();
        const bool obstacle = kind == game::kObstacle || kind == game::kPlainObstacle;
        if (rewardsInRow == 2 && obstacleAdmissible) {
            EXPECT_TRUE(obstacle) << "two pickups in a row, then an obstacle";
        }
        rewardsInRow = obstacle ? 0 : rewardsInRow + 1;
        diesInRow = obstacle ? diesInRow + 1 : 0;
    }
    // Each count may pass its total by at most one item.
    EXPECT_LE(s.itemDie, s.totalDie + 1);
    EXPECT_LE(s.itemPoint, s.totalPoint + 1);
    EXPECT_LE(s.itemGem, s.totalGem + 1);
    EXPECT_LE(s.itemCoin, s.totalCoin + 1);
    EXPECT_LE(s.itemBoostGame, s.totalBoostGame + 1);
}

TEST(RunnerSpawn, SpentPickupQuotasGivePlainObstaclesEvenWithBoosterQuotaLeft) {
    engine::Random::Seed(2);
    RunnerSpawnRules s = Spawner(Row());
    // 100 is more than the 60 items this run can hold, so these four quotas are spent whatever
    // their exact totals are.
    s.itemPoint = 100, s.itemGem = 100, s.itemCoin = 100, s.itemBoostGame = 100;
    // Without booster quota left over, the loop would not show that boosters alone fail to keep
    // the ordinary draw going.
    ASSERT_GT(s.totalBoostGP, 0);
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(s.NextKind(), game::kPlainObstacle);
    }
    EXPECT_EQ(RunnerSpawnRules::Sprite(game::kPlainObstacle), 0);
    EXPECT_EQ(s.itemDie, 0) << "counted in nothing";
}

TEST(RunnerSpawn, ALockedBoosterIsNeverSpawned) {
    engine::Random::Seed(9);
    game::ItemMiniGameRun row = Row();
    // A large booster share makes booster draws frequent, so a locked kind would have many chances
    // to slip through in 300 items.
    row.percentBoostGP = 60;
    RunnerSpawnRules s = Spawner(row, 300, 1);
    // The predicate receives a booster row, not an item kind: row 7 belongs to kind 6, the number
    // the loop looks for.
    s.boosterUnlocked = [](int boosterRow) { return boosterRow != 7; };  // Freeze: the time booster
    for (int i = 0; i < 300; ++i) {
        EXPECT_NE(s.NextKind(), 6) << "ItemBoostTime is locked";
    }
    // Other boosters did appear, so the loop did not pass merely because no booster was ever
    // drawn.
    EXPECT_GT(s.itemBoostGP, 0);
}

TEST(RunnerSpawn, WhenNoKindIsAdmissibleTheDrawStillEnds) {
    struct Case {
        const char* name;
        bool onlyGemAndLockedBoosters;
        int expected;  // -2: any pickup with quota left
    };
    for (const Case& c : std::vector<Case>{{"pickups left past the run limit", false, -2},
                                           {"a gem past the limit and locked boosters", true, game::kGem}}) {
        SCOPED_TRACE(c.name);
        engine::Random::Seed(4);
        RunnerSpawnRules s = Spawner(Row());
        s.itemDie = 100;  // obstacle quota spent
        // The run of pickups is already at its limit, so the next pickup of whatever kind is
        // inadmissible even with quota left.
        s.countReward = s.maxItemReward;
        if (c.onlyGemAndLockedBoosters) {
            // With these quotas spent and the boosters locked, gems are the one kind with quota
            // that could be given.
            s.itemPoint = s.itemCoin = s.itemBoostGame = 100;
            s.boosterUnlocked = [](int) { return false; };
        }
        // Establishes the premise: no kind from 0 to the last booster passes the ordinary check.
        for (int k = 0; k <= game::kBoostLast; ++k) ASSERT_FALSE(s.Admissible(k)) << k;
        const int kind = s.NextKind();  // redrawing until admissible would never end here
        if (c.expected == -2) {
            EXPECT_GT(kind, game::kObstacle) << "a pickup with quota left, ignoring the limit";
        } else {
            EXPECT_EQ(kind, c.expected);
        }
        // The forced pickup is still counted in the streak, taking it from 3 to 4 with this row.
        EXPECT_EQ(s.countReward, s.maxItemReward + 1);
    }
}

// Lanes are numbered from 1 while laneY is indexed from 0. A press reaches the neighbouring lane
// at most: from 1, a press on 3 ends in 2. Some moves record the new line at once and others on
// arrival, which is why line is checked both right after the first press and at the end.
TEST(RunnerLanes, PressesMoveOneLaneAndRecordTheirLaneByTheRules) {
    struct Press {
        int lane;
        float after;  // seconds stepped after the press
    };
    struct Case {
        const char* name;
        int from;
        std::vector<Press> presses;
        int lineAtOnce, line, yLane;  // line right after the first press; line and lane of y at the end
        bool win = false;
    };
    const std::vector<Case> cases = {
        {"2 to 1", 2, {{1, 0.3f}}, 1, 1, 1},
        {"2 to 3 records at the end", 2, {{3, 0.3f}}, 2, 3, 3},
        {"1 to 3 stops in 2", 1, {{3, 0.3f}}, 1, 2, 2},
        {"3 to 1 stops in 2", 3, {{1, 0.3f}}, 1, 2, 2},
        {"3 to 1, a second 1 during the move is ignored", 3, {{1, 0.1f}, {1, 0.2f}}, 1, 2, 2},
        {"1 to 3 twice restarts the same move", 1, {{3, 0.1f}, {3, 0.3f}}, 1, 2, 2},
        {"1 to 2", 1, {{2, 0.3f}}, 2, 2, 2},
        {"3 to 2", 3, {{2, 0.3f}}, 2, 2, 2},
        {"the lane it is in", 2, {{2, 0.3f}}, 2, 2, 2},
        {"after the win", 2, {{1, 0.3f}}, 2, 2, 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game::RunnerLanes lanes;
        lanes.Reset();
        lanes.line = c.from;
        lanes.y = lanes.laneY[c.from - 1];
        for (size_t i = 0; i < c.presses.size(); ++i) {
            lanes.Press(c.presses[i].lane, c.win);
            if (i == 0) {
                EXPECT_EQ(lanes.line, c.lineAtOnce);
            }
            // The small margin keeps rounding from adding a step: 0.3 s must give six steps of
            // 0.05 even if their float sum falls just short of 0.3.
            for (float t = 0; t < c.presses[i].after - 1e-4f; t += 0.05f) lanes.Step(0.05f);
        }
        EXPECT_FALSE(lanes.Moving());
        EXPECT_EQ(lanes.line, c.line);
        EXPECT_FLOAT_EQ(lanes.y, lanes.laneY[c.yLane - 1]);
    }
    // The restarted move is still under way 0.2 s after the second press.
    game::RunnerLanes lanes;
    lanes.Reset();
    lanes.line = 1, lanes.y = lanes.laneY[0];
    lanes.Press(3, false);
    lanes.Step(0.15f);
    lanes.Press(3, false);
    // 0.35 s have passed since the first press, longer than the 0.3 s in which the moves above
    // finish, so a move still running proves that the second press started it afresh.
    lanes.Step(0.2f);
    EXPECT_TRUE(lanes.Moving());
}

TEST(RunnerClock, TheFinishShowsTwoSecondsBeforeTheEndAndSpawningStopsASecondEarlier) {
    game::RunnerClock clock;
    clock.totalTimeWin = 10;
    clock.isPauseGame = false;
    int finishes = 0;
    float spawnEnd = -1, finishAt = -1;
    // 600 steps of 1/60 s cover the whole 10 s run. The finish is due at 10 - 2 = 8 and the last
    // spawn at 10 - 3 = 7; the tolerance of 0.02 is a little over one step.
    for (int i = 0; i < 600; ++i) {
        if (clock.SpawnAllowed()) spawnEnd = clock.timeplay;
        if (clock.Step(1.f / 60)) ++finishes, finishAt = clock.timeplay;
    }
    EXPECT_EQ(finishes, 1);
    EXPECT_NEAR(finishAt, 8, 0.02f);
    EXPECT_NEAR(spawnEnd, 7, 0.02f);
    clock.isPauseGame = true;
    const float at = clock.timeplay;
    clock.Step(1);
    EXPECT_EQ(clock.timeplay, at) << "paused runs do not count";
}

TEST(RunnerClock, EachShieldPickupLastsItsFullTimeAndAHitCostsOnlyTheShield) {
    game::RunnerClock clock;
    clock.timeBoost = 5;
    clock.timeusingBoost = 5;  // as a run is prepared
    clock.isPauseGame = false;
    // Far beyond the 10 s stepped here, so the finish cannot interfere with the shield.
    clock.totalTimeWin = 100;
    clock.ShieldPickup();
    // Six seconds outlast the 5 s shield. The second one is then checked after 4 s, which it
    // survives only if the pickup gave it a full new time.
    for (int i = 0; i < 60 * 6; ++i) clock.Step(1.f / 60);
    EXPECT_FALSE(clock.isHaveBoost) << "the first shield ran out";
    clock.ShieldPickup();
    for (int i = 0; i < 60 * 4; ++i) clock.Step(1.f / 60);
    EXPECT_TRUE(clock.isHaveBoost) << "a second shield lasts its time too";
    // Hit returns true when the shield absorbs it and the run goes on; with the shield gone the
    // next hit returns false and pauses the clock.
    EXPECT_TRUE(clock.Hit()) << "a shielded hit";
    EXPECT_FALSE(clock.isHaveBoost);
    EXPECT_FALSE(clock.isPauseGame);
    EXPECT_FALSE(clock.Hit()) << "an unshielded one crashes";
    EXPECT_TRUE(clock.isPauseGame);
}

TEST(RunnerSpawn, ObstacleLooksByDrawAndBackground) {
    struct Case {
        int draw, variant, sprite;
        float scale;
    };
    // The draw picks the sprite, and for draws 0 and 1 the scale also depends on the background
    // variant: draw 1 gives sprite 13 at 0.65 on the first and at full size on the second.
    for (const Case& c : std::vector<Case>{{0, 1, 0, 1},
                                           {0, 2, 0, 1.5f},
                                           {1, 1, 13, 0.65f},
                                           {1, 2, 13, 1},
                                           {2, 1, 14, 1},
                                           {3, 2, 15, 0.8f}}) {
        const auto [sprite, scale] = RunnerSpawnRules::ObstacleLook(c.draw, c.variant);
        EXPECT_EQ(sprite, c.sprite);
        EXPECT_FLOAT_EQ(scale, c.scale);
    }
}

}  // namespace
}  // namespace minigamestest
