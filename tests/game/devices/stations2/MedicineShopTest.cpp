/*
 * Runs the medicine shop of hospital 3, from a customer joining the queue to the order, the sale
 * and the bill. BuildShop adds a queue to the bench template, and the tests then either let the
 * shop's own timer bring customers or create one and write its order by hand. Serving goes through
 * the shop's order list, where 0 marks an item as served, and through CusManager, which holds the
 * price of the current item. GameSetting is shared state, so the tests set the values they depend
 * on after building the shop.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/ConnectDB.h"
#include "game/devices/DevicesMedicineStore.h"
#include "game/patients/CusManager.h"
#include "game/patients/CusMedicineStore.h"
#include "tests/support/LevelBench.h"

namespace {

using game::CusMedicineStore;
using game::DevicesMedicineStore;
using game::GameSetting;
using testsupport::BenchHospital;

// Hospital 3 with the shop counter: five queue points on a line, customers from the spawner's templates.
class MedicineShopTest : public testsupport::LevelBench {
protected:
    // Builds the bench as JSON first and edits it before instantiation, because the shop's queue
    // points have to exist as objects and be named in the device's component when the hospital is
    // created.
    void BuildShop() {
        SetPlayerLevel(100);
        BenchHospital spec;
        spec.doctors = false;
        spec.devices = {{25, "DevicesMedicineStore", 0, 0, 0, "", 0, {6, 4, 0}}};
        engine::Json tpl = spec.ToTemplate();
        engine::Json points = engine::Json::array(), paths = engine::Json::array();
        // The points run from x = 8 for Q0 down to x = 4 for Q4, with Start beyond them at 9.
        // Customers therefore move toward higher indexes, and Q4 is the place at the counter.
        for (int i = 0; i < 5; ++i) {
            points.push_back({{"name", "Q" + std::to_string(i)},
                              {"position", {8 - i, 6, 0}},
                              {"components", {{{"type", "MedicineStorePoint"}}}}});
            paths.push_back("Shop/Q" + std::to_string(i));
        }
        points.push_back({{"name", "Start"}, {"position", {9, 6, 0}}});
        tpl["children"].push_back({{"name", "Shop"}, {"children", points}});
        for (auto& child : tpl["children"])
            if (child["name"] == "Devices")
                for (auto& d : child["children"])
                    if (d["name"] == BenchHospital::DeviceName(25)) {
                        // The paths keep the order of the points, so _NextPoint[4] is Q4. Changing
                        // the order here would move the counter that the queue tests measure
                        // against.
                        d["components"][0]["_NextPoint"] = paths;
                        d["components"][0]["_PointStart"] = "Shop/Start";
                    }
        LoadHospitalTables(3);
        hospital = engine::Templates::FromJson(tpl, "ShopHospital")->Instantiate();
        Frame();
        GameSetting::isPlayGame = true;
        GameSetting::Mode = 1;
        GameSetting::SpeedDoctorNPC = 4;
    }
    DevicesMedicineStore& shop() { return *DevicesMedicineStore::Instance(); }
    // Stands in for the nurse bringing one item. The price is set first, since finishing the serve
    // adds it to the bill, and the item is zeroed before the finish so that the last one can close
    // the order. The index must lie within Lst_IdOrder.
    void Serve(std::size_t index, int revenue) {
        game::CusManager::Instance()->_CoinServer = revenue;
        shop().Lst_IdOrder[index] = 0;
        shop().LoadNurseServe(static_cast<int>(index));
        shop().NurseServeFinish();
    }
};

TEST_F(MedicineShopTest, BillIsTheItemsPlusTheDischargeCoins) {
    struct Case {
        bool doubleRevenue;
        int bill;
    };
    // The bill is 5 + 7 for the items plus 20 for the discharge, 32 in all, and the booster's
    // effect of 2 doubles the whole sum to 64. The bench is rebuilt for the second case, so no
    // coins or customers carry over.
    for (const Case c : {Case{false, 32}, Case{true, 64}}) {
        SCOPED_TRACE(c.doubleRevenue);
        Clean();
        SetUp();
        game::BoostItemData row;
        row.ID = 9;
        row.Effect = 2;
        game::ConnectDB::dictBooster.Set(9, row);
        BuildShop();
        GameSetting::CoinCusFinishBed = 20;
        // This total adds up over bills, so it starts from zero to be comparable with a single
        // one.
        GameSetting::_CoinCusFinish = 0;
        GameSetting::isUsingDoubleRevenue = c.doubleRevenue;
        shop().CreateCustomer();
        shop().Lst_IdOrder = {1, 3};
        shop()._isCusOrder = true;
        Serve(0, 5);
        EXPECT_EQ(shop()._CountCoinItem, 5);
        Serve(1, 7);
        EXPECT_EQ(shop()._CountCoinFinish, c.bill);
        EXPECT_EQ(GameSetting::_CoinCusFinish, c.bill);
        // The paid customer stays in the list until it has left, hence the wait before the queue
        // is checked.
        RunFor(2.1f);
        EXPECT_TRUE(shop()._ListCus.empty());
        EXPECT_FALSE(shop()._isCusOrder);
        GameSetting::isUsingDoubleRevenue = false;
    }
}

TEST_F(MedicineShopTest, AtMostFourCustomersQueue) {
    BuildShop();
    GameSetting::List_ID_OrderMedicineStore = {1};
    shop()._isCheckStart = true;
    // With a gap of half a second, 20 seconds leave time for far more than four arrivals, so the
    // size of 4 comes from the limit and not from the clock.
    shop()._timeCreateCus = 0.5f;
    RunFor(20);
    EXPECT_EQ(shop()._ListCus.size(), 4u);
    EXPECT_EQ(shop().MinCusInit, 4);
    // The front customer reached the counter and ordered; the others wait at their places.
    EXPECT_EQ(shop().Lst_IdOrder, (std::vector<int>{1}));
    EXPECT_TRUE(shop()._isCusOrder);
    const engine::Vec3 counter = shop()._NextPoint[4]->transform().position();
    const engine::Vec3 front = shop()._ListCus[0]->transform().position();
    EXPECT_NEAR(front.x, counter.x, 1e-4);
    EXPECT_NEAR(shop()._ListCus[1]->transform().position().x, shop()._NextPoint[3]->transform().position().x,
                1e-4);
}

TEST_F(MedicineShopTest, QueueMovesUpAfterASale) {
    BuildShop();
    GameSetting::List_ID_OrderMedicineStore = {1};
    shop()._isCheckStart = true;
    shop()._timeCreateCus = 0.5f;
    RunFor(8);
    ASSERT_GE(shop()._ListCus.size(), 2u);
    // A handle rather than a raw pointer, so the test can tell afterwards whether the customer
    // still exists.
    engine::Handle<CusMedicineStore> second = shop()._ListCus[1];
    // Arrivals stop before the sale, leaving the move to the counter as the only change in the
    // queue being watched.
    shop()._isCheckStart = false;
    Serve(0, 5);
    RunFor(5);
    ASSERT_TRUE(second);
    EXPECT_EQ(shop()._ListCus.front().Get(), second.Get());
    EXPECT_NEAR(second->transform().position().x, shop()._NextPoint[4]->transform().position().x, 1e-4);
    EXPECT_TRUE(shop()._isCusOrder);
}

TEST_F(MedicineShopTest, EmptyOrderDoesNotBlockTheQueue) {
    BuildShop();
    // A group whose items the level never orders always rolls empty.
    GameSetting::Group2 = {4, 9};
    // The level orders item 1 alone and Group2 holds 4 and 9, so nothing in the group can match
    // and the roll yields an empty order.
    GameSetting::List_ID_Order = {1};
    GameSetting::List_ID_OrderMedicineStore = {202};
    shop()._isCheckStart = true;
    shop()._timeCreateCus = 0.5f;
    RunFor(6);
    EXPECT_FALSE(shop()._isCusOrder);
    // Customers who could not order left; the counter stays free for the next one.
    GameSetting::List_ID_OrderMedicineStore = {1};
    RunFor(6);
    EXPECT_TRUE(shop()._isCusOrder);
    EXPECT_EQ(shop().Lst_IdOrder, (std::vector<int>{1}));
}

TEST_F(MedicineShopTest, GroupRollAppendsOncePerMatchingLevelOrder) {
    BuildShop();
    // Item 4 is listed twice on purpose. A roll of 4 from the group {4, 9} then appends 4 two
    // times, while a roll of 9 finds no match and appends nothing. The loop accepts both results
    // and compares them with the member that was drawn, kept in IDGrOrder.
    GameSetting::List_ID_Order = {4, 4, 201};
    shop().CreateCustomer();
    CusMedicineStore& cus = *shop()._ListCus[0];
    std::vector<int> order;
    for (int i = 0; i < 20; ++i) {
        order.clear();
        cus.RandomGroup({4, 9}, 1, order);
        const std::vector<int> expected = cus.IDGrOrder == 4 ? std::vector<int>{4, 4} : std::vector<int>{};
        EXPECT_EQ(order, expected);
    }
    order.clear();
    // A list of one item skips the match against the level's orders: 7 is not among them, yet it
    // is appended as often as the count of 3 asks.
    cus.RandomGroup({7}, 3, order);
    EXPECT_EQ(order, (std::vector<int>{7, 7, 7}));
}

TEST_F(MedicineShopTest, RestartStartsTheShopOver) {
    BuildShop();
    GameSetting::List_ID_OrderMedicineStore = {1};
    shop()._isCheckStart = true;
    shop()._timeCreateCus = 0.5f;
    RunFor(8);
    ASSERT_TRUE(shop()._isCusOrder);
    // LoadInfo is called in the middle of a sale, with customers queued and an order open, so
    // there is something in the queue, the order and the counters to clear.
    shop().LoadInfo();
    Frame();
    EXPECT_TRUE(shop()._ListCus.empty());
    EXPECT_EQ(shop().MinCusInit, 0);
    EXPECT_TRUE(shop().Lst_IdOrder.empty());
    EXPECT_FALSE(shop()._isCusOrder);
    EXPECT_EQ(shop()._CountCoinItem, 0);
}

// In a level counted in patients, a customer who could order nothing leaves without counting toward
// the total: everyone counted is still there, served or lost, so the level can reach its end.
TEST_F(MedicineShopTest, ACustomerWhoLeavesUnservedDoesNotCountTowardTheLevelsTotal) {
    BuildShop();
    GameSetting::_CusFinishOrder = GameSetting::_CusOutOrder = 0;
    GameSetting::Group2 = {4, 9};
    GameSetting::List_ID_Order = {1};
    GameSetting::List_ID_OrderMedicineStore = {202};  // always rolls empty
    shop()._isCheckStart = true;
    shop()._timeCreateCus = 0.5f;
    bool left = false;
    for (float t = 0; t < 8; t += testsupport::kFrame) {
        const std::size_t waiting = shop()._ListCus.size();
        Frame();
        // The queue is compared across a single frame, and a drop means someone left. An arrival
        // in the same frame would hide one departure, but a single sighting in eight seconds is
        // enough.
        left = left || shop()._ListCus.size() < waiting;
    }
    ASSERT_TRUE(left);
    // Patients in the ward and customers in the shop share one total, so both are counted as
    // present. If a departed customer stayed in MaxCusInit, the two sides would differ by one for
    // each such departure.
    const int present = static_cast<int>(patients().LiveCus().size() + shop()._ListCus.size());
    EXPECT_EQ(patients().MaxCusInit, present + GameSetting::_CusFinishOrder + GameSetting::_CusOutOrder);
}

// The booster counts the shop's order as something to serve and serves it once.
TEST_F(MedicineShopTest, RobotServiceFromTheHudServesTheShopOnce) {
    BuildShop();
    GameSetting::CoinCusFinishBed = 0;
    shop().CreateCustomer();
    shop().Lst_IdOrder = {1, 1};
    shop()._isCusOrder = true;
    // The order was written by hand, so the object that marks the shop as having an order is set
    // by hand as well.
    shop()._CusOrder = shop().gameObject();
    const int finished = GameSetting::_CusFinishOrder;
    bool started = false;
    patients().UseBootRobotService({0, 5, 0}, [&] { started = true; });
    EXPECT_TRUE(started) << "no patient has an order, the shop has";
    EXPECT_EQ(GameSetting::_CusFinishOrder, finished + 1);
    // The boost runs over several frames. The order is already served by now, and a second pass
    // must not raise the count of finished customers again.
    patients().LoadUseBootRobotService({0, 5, 0});  // the next frame of the boost
    EXPECT_EQ(GameSetting::_CusFinishOrder, finished + 1);
}

TEST_F(MedicineShopTest, RobotServicePaysEveryItem) {
    BuildShop();
    // Without discharge coins the bill is the items alone, which makes it comparable with five
    // times the price.
    GameSetting::CoinCusFinishBed = 0;
    shop().CreateCustomer();
    shop().Lst_IdOrder = {1, 1, 1, 1, 1};
    shop()._isCusOrder = true;
    shop()._CusOrder = shop().gameObject();
    // The price is read from the game's revenue lookup instead of being written here, so the test
    // holds when the table changes. LoadRevenue leaves its result in _CoinServer.
    const int each = [] {
        game::CusManager::Instance()->LoadRevenue(1);
        return game::CusManager::Instance()->_CoinServer;
    }();
    shop().UseBoostRobotService({});
    EXPECT_EQ(shop()._CountCoinFinish, 5 * each);
}

}  // namespace

namespace {

TEST_F(MedicineShopTest, SpawnerStartsTheShopAfterItsFirstWave) {
    BuildShop();
    LevelFlow flow;
    flow.mode = 1;
    flow.allCus = 50;
    flow.ways = {1};
    // The flow and the shop's timing are in place before StartLevel, which begins the spawner's
    // run.
    SetFlow(flow);
    GameSetting::TimeStartSOS = 3;
    GameSetting::Sos_time_init = {100};
    GameSetting::List_ID_OrderMedicineStore = {1};
    StartLevel();
    RunFor(2);
    EXPECT_TRUE(shop()._ListCus.empty());
    // The shop is empty at 2 seconds and has one customer at 6, on either side of the start time
    // of 3. With a gap of 100 seconds a second customer cannot arrive within the test.
    RunFor(4);
    EXPECT_EQ(shop()._ListCus.size(), 1u);
    // Later customers wait the level's longer gap.
    EXPECT_FLOAT_EQ(shop()._timeCreateCus, 100);
}

}  // namespace
