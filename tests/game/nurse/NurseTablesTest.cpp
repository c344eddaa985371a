// The nurse's route and sorting-order tables, the stairs of hospital 6 and the layout data of the
// seven hospitals.
#include "engine/anim/ClipAnimation.h"
#include "game/nurse/NurseLayout.h"
#include "game/nurse/NurseSetLayer.h"
#include "game/nurse/StairAnimation.h"
#include "tests/game/nurse/NurseTestWorld.h"

namespace {

using game::NurseLayerEntry;

// Checks the nurse's sorting-order tables, route table and stair ride against small hand-made
// tables, then the layout data loaded for each hospital. A fixture test attaches a component to
// the scene, wires it to the nurse, makes a call and reads the result from her fields, so the
// wiring has to come before the call. Order() reads the sorting order of her animation, which
// carries over from one call to the next. The layout tests run without the scene.
class NurseTables : public test::NurseWorld {
protected:
    int Order() const { return nurse->anmin->sortingOrder(); }
};

// An entry is start, end, order and a both-ways flag. The pair 14-22 is listed with 0 and then 3,
// so 3 must come out in both directions.
TEST_F(NurseTables, LaterSortingEntryWinsAndOneWayEntriesApplyOneWay) {
    auto* table = scene->AddComponent<game::NurseSetLayer2>();
    table->SetTable({{14, 22, 0, true}, {14, 22, 3, true}, {15, 11, 7, false}, {4, 5, 11, true}});
    table->nurseMovement = nurse;
    nurse->anmin->SetSortingOrder(6);
    struct Case {
        int start, end, order;
    };
    // The order of the cases matters: the nurse's order is not reset between them. The 11 set by
    // 5-4 is what the next two cases expect to find unchanged.
    const Case cases[] = {
        {14, 22, 3},  {22, 14, 3},   // listed twice: the later order
        {15, 11, 7},                 // one way as listed
        {5, 4, 11},   {11, 15, 11},  // the reverse of a one-way entry leaves the order alone
        {30, 31, 11},                // no entry
    };
    for (const Case& c : cases) {
        table->SetLayerMoving(c.start, c.end);
        EXPECT_EQ(Order(), c.order) << c.start << "-" << c.end;
    }
}

// Three legs touch node 1 with orders 4, 12 and 8, and the highest, 12, is taken although it is
// neither the first nor the last listed. Node 0 touches only the first leg, which gives 4.
TEST_F(NurseTables, AtHerStartTheHighestOrderOfTheLegsAtHerNodeApplies) {
    Graph({{0, 0}, {1, 0}, {2, 0}, {3, 0}}, {});
    auto* table = scene->AddComponent<game::NurseSetLayer4>();
    table->SetTable({{0, 1, 4, true}, {2, 1, 12, true}, {1, 3, 8, false}, {2, 3, 2, true}});
    table->nurseMovement = nurse;
    struct Case {
        engine::Vec3 at;
        int order;
    };
    const Case cases[] = {
        {Node(1), 12},  // three legs meet there, one of them one way
        {Node(0), 4},
        {{0.5f, 0, 0}, 6},  // on no node: the fixed order stays
    };
    for (const Case& c : cases) {
        // Resetting to 6 for each case lets the off-node position show that nothing was written;
        // otherwise the 4 of the case before would remain.
        nurse->anmin->SetSortingOrder(6);
        table->SetLayerAtStart(c.at);
        EXPECT_EQ(Order(), c.order) << c.at.x;
    }
}

// Items are drawn one order above the nurse: 8 gives 9 on the listed leg, and 4 gives 5 on the
// unlisted one. With NumTray at 1 the item has to be in _pointTray1.
TEST_F(NurseTables, TrayItemsFollowTheNurseOnEveryLeg) {
    auto* item =
        engine::GameObject::Create("Item", nurse->gameObject())->AddComponent<engine::SpriteRenderer>();
    nurse->_pointTray1 = {item};
    nurse->NumTray = 1;
    auto* table = scene->AddComponent<game::NurseSetLayer1>();
    table->SetTable({{0, 7, 8, true}});
    table->nurseMovement = nurse;
    table->SetLayerMoving(0, 7);
    EXPECT_EQ(item->sortingOrder(), 9);
    nurse->anmin->SetSortingOrder(4);
    table->SetLayerMoving(3, 9);  // unnamed leg: order kept, items re-layered
    EXPECT_EQ(Order(), 4);
    EXPECT_EQ(item->sortingOrder(), 5);
}

TEST_F(NurseTables, RouteTableWritesWaypointsThenTheTarget) {
    Graph({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {9, 9}}, {});
    auto* table = scene->AddComponent<game::NursePointHos1>();
    // Ends 10 and 11 share one row. Its waypoints 0, 2, 1 are deliberately out of numeric order,
    // so a table that sorted them would fail.
    table->SetTable({{0, "NurseStart", {{{10, 11}, {0, 2, 1}}, {{4}, {}}}}});
    table->nurseMovement = nurse;
    table->_List_Point = controller->_List_Point;
    controller->_NursePointHos = table;
    // The target position comes from controller->pointEnd, while intEnd only picks the row. That
    // is why ends 10 and 21 both finish at node 4.
    controller->pointEnd = controller->_List_Point[4];
    table->SetPointHos();
    const engine::Vec3 target = Node(4);

    controller->intStart = 0;
    controller->intEnd = 10;
    table->IntStart();
    EXPECT_EQ(nurse->point1, Node(0));
    EXPECT_EQ(nurse->point2, Node(2));
    EXPECT_EQ(nurse->point3, Node(1));
    // Three waypoints fill point1 to point3, and the points left over repeat the target.
    EXPECT_EQ(nurse->point4, target);
    EXPECT_EQ(nurse->point5, target);
    EXPECT_EQ(nurse->pointEnd, target);

    // An end without a row: only the end position is written.
    nurse->pointEnd = {};
    // pointEnd was zeroed first, so finding the target at (9, 9) there proves it was written
    // again.
    controller->intEnd = 21;
    table->IntStart();
    EXPECT_EQ(nurse->point1, Node(0));
    EXPECT_EQ(nurse->pointEnd, target);

    // A start without a method writes nothing.
    nurse->pointEnd = {};
    controller->intStart = 8;
    table->IntStart();
    EXPECT_EQ(nurse->pointEnd, engine::Vec3{});
}

// The step 39 to 40 counts as stairs only in hospital 6. It drops her speed from 3 to 2, and
// leaving the stairs brings back both the 3 and a running animation.
TEST_F(NurseTables, StairsOfHospitalSixRideAtSpeedTwo) {
    game::GameSetting::IDHospital(6);
    auto* stairs = scene->AddComponent<game::StairAnimation>();
    auto* clips = scene->AddComponent<engine::ClipAnimation>();
    stairs->animation = clips;
    controller->animThang = stairs;
    nurse->_speedNurse = 3;
    nurse->isDown = true;
    nurse->CheckPlayAnimThangNew(39, 40);
    EXPECT_FLOAT_EQ(nurse->_speedNurse, 2);
    // Ten frames of 1/60 s are about 0.17 s, enough to pass the 0.1 s after which the animation
    // freezes.
    Frames(10);  // the freeze after a tenth of a second
    EXPECT_FLOAT_EQ(nurse->anmin->timeScale(), 0);
    nurse->CheckPlayAnimThangNew(12, 13);  // off the stairs: normal speed again
    EXPECT_FLOAT_EQ(nurse->_speedNurse, 3);
    EXPECT_FLOAT_EQ(nurse->anmin->timeScale(), 1);

    game::GameSetting::IDHospital(2);  // no stairs elsewhere
    nurse->_speedNurse = 5;
    nurse->CheckPlayAnimThangNew(39, 40);
    EXPECT_FLOAT_EQ(nurse->_speedNurse, 5);
}

// Both tables are indexed by hospital number, so entry 0 is only a filler. A device added to a
// hospital's layout must be added to its list here too, in ascending order, because the ids are
// compared as a whole vector.
TEST(NurseLayoutData, EveryHospitalIsSound) {
    // Device ids and the most waypoints a row may hold, per hospital.
    const std::vector<std::vector<int>> devices = {
        {},
        {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20},
        {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22},
        {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 23, 24, 25},
        {1, 2, 3, 5, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 23, 26, 27, 28, 29},
        {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 23, 24, 25},
        {1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 12, 14, 15, 16, 17, 18, 19, 20, 24, 30, 31, 32, 33},
        {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22},
    };
    const std::size_t most[] = {0, 4, 4, 4, 4, 4, 5, 5};
    for (int h = 1; h <= 7; ++h) {
        auto layout = game::NurseLayout::Load(h);
        ASSERT_TRUE(layout.has_value()) << h;
        EXPECT_EQ(layout->Check(), std::vector<std::string>{}) << "hospital " << h;
        std::vector<int> standing;
        for (const auto& [id, point] : layout->devicePoints) standing.push_back(id);
        EXPECT_EQ(standing, devices[h]) << h;
        for (const auto& method : layout->routes) {
            for (int end : devices[h]) {
                auto row = layout->Route(method.start, end);
                // This asks only whether a row exists. An empty row passes and means a straight
                // walk, whereas a missing row would leave the trip without a route.
                ASSERT_TRUE(row) << h << ": " << method.start << "->" << end;
                EXPECT_LE(row->size(), most[h]);
                // Trips from a device to itself and trips from or to device 8 must have no
                // waypoints, except from the start point to 8 in hospital 3. The check runs one
                // way: other rows may be empty as well.
                const bool straight =
                    method.start == end || method.start == 8 || (end == 8 && !(h == 3 && method.start == 0));
                if (straight) {
                    EXPECT_TRUE(row->empty()) << h << ": " << method.start << "->" << end;
                }
            }
        }
    }
    // Rows that are given.
    auto h1 = game::NurseLayout::Load(1);
    EXPECT_EQ(h1->Route(0, 10), (std::vector<int>{0, 30, 16}));
    EXPECT_EQ(h1->Route(1, 16), (std::vector<int>{10, 0, 27, 4}));
    // Device 21 is not in hospital 1's list, so there is no row; likewise hospital 4 has no device
    // 4 and therefore no method for it.
    EXPECT_FALSE(h1->Route(0, 21));
    EXPECT_FALSE(game::NurseLayout::Load(4)->MethodFor(4));
    // This row passes 39 and then 40, the stair step tested above, and its five waypoints are
    // exactly the limit for hospital 6.
    EXPECT_EQ(game::NurseLayout::Load(6)->Route(5, 6), (std::vector<int>{10, 30, 9, 39, 40}));
    EXPECT_GE(game::NurseLayout::Load(6)->waypoints.size(), 42u);  // the rows name up to 41
    // Devices that stand together share their rows; hospital 4's start point stands with them too.
    auto h4 = game::NurseLayout::Load(4);
    for (int end : devices[4]) {
        EXPECT_EQ(h4->Route(0, end), h4->Route(1, end)) << end;
        EXPECT_EQ(h4->Route(23, end), h4->Route(1, end)) << end;
    }
    for (int end : devices[1]) EXPECT_EQ(h1->Route(3, end), h1->Route(1, end)) << end;
    // The comparisons above would also hold if all the rows were empty, so one row is pinned to
    // its actual waypoints.
    EXPECT_EQ(h4->Route(0, 13), (std::vector<int>{27, 30}));
}

// Parsing accepts the bad index and Check reports it. With two waypoints only 0 and 1 are valid,
// so device 5 at 1 passes and device 12 at 7 is named.
TEST(NurseLayoutData, ADeviceOffTheWaypointsIsNamed) {
    auto layout = game::NurseLayout::Parse(1, R"({"waypoints": [[0, 0], [1, 0]], "connections": [[0, 1]],
        "devicePoints": {"5": 1, "12": 7}})");
    ASSERT_TRUE(layout);
    EXPECT_EQ(layout->Check(),
              (std::vector<std::string>{"device 12 stands at 7, which is not a nurse waypoint"}));
}

}  // namespace
