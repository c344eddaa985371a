// The nurse's waypoint pathfinder: ties in the search, the entry node, the alternatives, the repair
// of a path's start, and the walk with its snap, cancel and pause.
#include "tests/game/nurse/NurseTestWorld.h"

namespace {

using game::NodeConnection;

class Pathfinder : public test::NurseWorld {};

// A unit square 0 (0,0), 1 (1,0), 2 (0,1), 3 (1,1): two equally long ways from 0 to 3.
const std::vector<engine::Vec3> kSquare = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};

TEST_F(Pathfinder, EqualPathsTakeTheLowerIndexAndKeepTheFirstPredecessor) {
    // Whatever order the edges are authored in, 1 is settled before 2 (lower index) and 3 keeps the
    // predecessor it got first.
    const std::vector<std::vector<NodeConnection>> orders = {
        {{0, 1}, {0, 2}, {1, 3}, {2, 3}},
        {{2, 3}, {0, 2}, {1, 3}, {0, 1}},
        {{3, 2}, {3, 1}, {2, 0}, {1, 0}},
    };
    for (const auto& edges : orders) {
        Graph(kSquare, edges);
        EXPECT_EQ(finder->FindShortestPath(0, 3), (std::vector<int>{0, 1, 3}));
        EXPECT_EQ(finder->FindShortestPath(3, 0), (std::vector<int>{3, 1, 0}));
    }
}

TEST_F(Pathfinder, UnreachableOrSameTargetGivesTheTargetAlone) {
    Graph({{0, 0}, {1, 0}, {5, 5}}, {{0, 1}});
    EXPECT_EQ(finder->FindShortestPath(0, 2), (std::vector<int>{2}));
    EXPECT_EQ(finder->FindShortestPath(1, 1), (std::vector<int>{1}));
    EXPECT_FALSE(finder->FindBestOfMultiplePaths(0, 2, 3).has_value());
}

TEST_F(Pathfinder, EntryNodeWeighsTheTargetHalfAndTiesKeepTheLowerIndex) {
    struct Case {
        engine::Vec3 nurse, target;
        int entry;
    };
    // Nodes at x = 0, 2, 4 on a line.
    Graph({{0, 0}, {2, 0}, {4, 0}}, {});
    const Case cases[] = {
        {{0, 0}, {0, 0}, 0},    {{1, 0}, {4, 0}, 1},  // 1 + 1 against 1 + 1.5 for node 0
        {{1, 0}, {-4, 0}, 0},                         // scores 1 + 2 and 1 + 3: the target pulls to node 0
        {{1, 0}, {1, 0}, 0},                          // 1 + 0.5 for both nodes 0 and 1: the lower index
        {{4.1f, 0}, {4, 0}, 2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(finder->GetClosestNodeToTargetDirection(c.nurse, c.target), c.entry)
            << c.nurse.x << " " << c.target.x;
}

TEST_F(Pathfinder, BestOfThreeReturnsTheFirstPathAndLeavesTheGraph) {
    // 0-1-4 is the short way, 0-2-4 a longer one and 0-3-4 the longest.
    Graph({{0, 0}, {1, 0.1f}, {1, 1}, {1, 2}, {2, 0}},
          {{0, 1}, {1, 4}, {0, 2}, {2, 4}, {0, 3}, {3, 4}, {1, 2}});
    const auto before = finder->graph;
    auto best = finder->FindBestOfMultiplePaths(0, 4, 3);
    ASSERT_TRUE(best.has_value());
    EXPECT_EQ(*best, finder->FindShortestPath(0, 4));
    EXPECT_EQ(*best, (std::vector<int>{0, 1, 4}));
    EXPECT_EQ(finder->graph, before);
}

class PathRepair : public Pathfinder {
protected:
    // A chain 0 - 1 - 2 - 3 along x, 2 units apart; the nurse has last walked the leg start -> end.
    void SetUp() override {
        Pathfinder::SetUp();
        Graph({{0, 0}, {2, 0}, {4, 0}, {6, 0}}, {{0, 1}, {1, 2}, {2, 3}});
    }
    std::vector<int> Plan(engine::Vec3 at, int lastStart, int lastEnd, int target) {
        finder->start = lastStart;
        finder->end = lastEnd;
        PlaceNurse(at);
        nurse->isMoving = true;
        EXPECT_TRUE(finder->MoveToTarget(target));
        return finder->lastPath;
    }
};

TEST_F(PathRepair, OneNodePathGoesThroughTheLegLastWalked) {
    struct Case {
        int lastStart, lastEnd;
        std::vector<int> path;
    };
    // The nurse stands near 2 (the entry is the target); 1 and 3 touch it, 0 does not.
    const Case cases[] = {
        {1, 3, {-1, 1, 2}},  // start touches the target
        {0, 3, {-1, 3, 2}},  // start does not, end does
        {0, 0, {-1, 2}},     // a stored 0 is no leg
        {2, 1, {-1, 2}},     // the target is in the last leg
    };
    for (const Case& c : cases)
        EXPECT_EQ(Plan({4.5f, 0.5f}, c.lastStart, c.lastEnd, 2), c.path) << c.lastStart << "-" << c.lastEnd;
}

TEST_F(PathRepair, FirstNodeIsDroppedWhenSheIsAlreadyOnThatEdge) {
    // A quarter of the way from 0 to 1 the entry for target 3 is 0, behind her.
    struct Case {
        int lastStart, lastEnd;
        std::vector<int> path;
    };
    const Case cases[] = {
        {0, 1, {-1, 1, 2, 3}},     // she walked 0 -> 1
        {1, 0, {-1, 1, 2, 3}},     // either direction
        {2, 3, {-1, 0, 1, 2, 3}},  // another leg: the path is kept
    };
    for (const Case& c : cases)
        EXPECT_EQ(Plan({0.3f, 0}, c.lastStart, c.lastEnd, 3), c.path) << c.lastStart << "-" << c.lastEnd;
}

class Walk : public Pathfinder {
protected:
    void SetUp() override {
        Pathfinder::SetUp();
        Graph({{0, 0}, {2, 0}, {4, 0}}, {{0, 1}, {1, 2}});
        Device(7, 2);
        StraightRoutes({7});
        PlaceNurse({0, 0});
        Frames(1);  // the nurse starts
        nurse->_speedNurse = 2;
    }
};

TEST_F(Walk, ArrivalWithinATenthSnapsToTheEndPointAtOnce) {
    Tap(7);
    PlaceNurse(Node(2) + engine::Vec3{0.08f, 0, 0});
    Frames(1);
    EXPECT_EQ(NursePos(), Node(2));  // pointEnd is the device's point
    EXPECT_TRUE(controller->_l_End.empty());
    EXPECT_EQ(controller->intStart, 7);
    EXPECT_FALSE(nurse->isMoving);
}

TEST_F(Walk, ReachesTheDeviceAndPopsTheJob) {
    Tap(7);
    Frames(1);
    EXPECT_TRUE(nurse->isMoving);
    EXPECT_TRUE(StepsPlaying());
    Frames(150);
    EXPECT_EQ(NursePos(), Node(2));
    EXPECT_TRUE(controller->_l_End.empty());
    EXPECT_EQ(controller->intStart, 7);
    EXPECT_FALSE(StepsPlaying());
}

TEST_F(Walk, CancelMidWalkStopsWithoutArrival) {
    Tap(7);
    Frames(20);
    ASSERT_TRUE(nurse->isMoving);
    controller->RemoveAllListPoint();
    Frames(2);
    const engine::Vec3 stopped = NursePos();
    Frames(120);
    EXPECT_EQ(NursePos(), stopped);
    EXPECT_GT(stopped.x, 0.5f);
    EXPECT_LT(stopped.x, 3.5f);
    EXPECT_EQ(controller->intStart, 0);  // no arrival
    EXPECT_FALSE(StepsPlaying());
    EXPECT_FALSE(finder->IsWalking());
}

TEST_F(Walk, PauseHoldsTheLegAndResumeGoesOn) {
    Tap(7);
    Frames(20);
    const int legStart = finder->start, legEnd = finder->end;
    game::GameSetting::isPauseGame = true;
    const engine::Vec3 held = NursePos();
    Frames(60);
    EXPECT_EQ(NursePos(), held);
    game::GameSetting::isPauseGame = false;
    Frames(5);
    EXPECT_EQ(finder->start, legStart);
    EXPECT_EQ(finder->end, legEnd);
    EXPECT_GT(NursePos().x, held.x);
    Frames(150);
    EXPECT_EQ(NursePos(), Node(2));
}

TEST_F(Walk, AWalkCancelledDuringAPauseDoesNotJoinTheNextTrip) {
    Tap(7);
    Frames(20);
    game::GameSetting::isPauseGame = true;
    Frames(1);                         // the walk now holds for the pause
    controller->RemoveAllListPoint();  // the cancel-all tap target works while paused
    Frames(5);
    ASSERT_TRUE(nurse->isNurseReady);
    game::GameSetting::isPauseGame = false;
    Tap(7);
    const float from = NursePos().x;
    Frames(10);
    EXPECT_NEAR(NursePos().x - from, 2.f * 10 / 60, 0.01f);  // one walk's speed, not two
    Frames(150);
    EXPECT_EQ(NursePos(), Node(2));
}

TEST_F(Walk, ATripWithoutWalkIsDroppedAndTheNextJobGoesOn) {
    DeviceAt(9, engine::GameObject::Create("NotAWaypoint", scene));
    finder->nodes.clear();  // no node for any target: no walk can start
    finder->BuildGraph();
    engine::LogCapture log;
    Tap(9);
    Tap(7);
    Frames(1);
    EXPECT_TRUE(log.Contains("job dropped"));
    EXPECT_EQ(controller->_l_End, (std::vector<int>{7}));
    EXPECT_EQ(Labels(), (std::vector<std::string>{"1"}));
    EXPECT_FALSE(nurse->isMoving);
}

}  // namespace
