// The nurse serving where a patient or a customer waits for check-up items: the medical robots of
// hospital 6 and the medicine-shop counter of hospitals 3 and 5. Each served item pays its device's
// revenue; the shop's customer pays the bill once the whole order is served.
#include <gtest/gtest.h>

#include <vector>

#include "game/core/ConnectDB.h"
#include "game/devices/DevicesMedicalRobot.h"
#include "game/devices/DevicesMedicineStore.h"
#include "game/events/racing/EventRacingManager.h"
#include "game/patients/CusManager.h"
#include "game/patients/CusObject.h"
#include "tests/support/NurseLevelBench.h"

namespace {

using game::GameSetting;
using testsupport::BenchHospital;

// Puts one serving device among four item sources, sends the nurse to it with a prepared tray and
// reads the outcome from the pose, the tray, the coins and the ringing sources. The player has
// joined the racing event from SetUp on, so a visit that scores shows in the race score. BuildWith
// has to run before a test asks for a device, since the devices exist only in a built hospital.
class NurseCheckupServing : public testsupport::NurseLevelBench {
protected:
    void SetUp() override {
        NurseLevelBench::SetUp();
        SetPlayerLevel(100);
        JoinRacingEvent(1);
    }

    // The hospital with the serving device `id` and the item sources 1, 3, 4 and 9, paying 5, 7, 2 and 3;
    // the level plays and the nurse stands ready.
    void BuildWith(int id, const char* type, int hospitalId) {
        BenchHospital spec;
        spec.waitingArea = spec.doctors = false;
        spec.devices = {{id, type, 0, 0, 0, "R", 0, {0, 2, 0}},
                        {1, "DevicesnNone", 1, 0, 0, "1", 0, {-4, 0, 0}},
                        {3, "DevicesnNone", 3, 0, 0, "3", 0, {-2, 0, 0}},
                        {4, "DevicesnNone", 4, 0, 0, "4", 0, {2, 0, 0}},
                        {9, "DevicesnNone", 9, 0, 0, "9", 0, {4, 0, 0}}};
        Build(spec, hospitalId);
        // The revenues are written after Build, because device() needs the built devices. A visit
        // that serves items 1 and 4 then pays 5 + 2 = 7.
        const int revenue[][2] = {{1, 5}, {3, 7}, {4, 2}, {9, 3}};
        for (const auto& [source, coins] : revenue) device(source)->_Revenue = coins;
        RingPoints({1, 3, 4, 9});
        GameSetting::isPlayGame = true;
        AddNurse();
    }
};

TEST_F(NurseCheckupServing, RobotServesItsPatientsCheckupItemsAndEachPays) {
    BuildWith(32, "DevicesMedicalRobot", 6);
    auto& robot = *dynamic_cast<game::DevicesMedicalRobot*>(device(32));
    engine::GameObject* object = engine::GameObject::Create("Patient");
    object->AddComponent<game::CusManager>();
    auto* cus = object->AddComponent<game::CusObject>();
    cus->isNotSick = true;
    robot._cus = cus;
    struct Case {
        const char* name;
        bool open;
        std::vector<int> orders, tray, ordersAfter, trayAfter;
        int coins;
        bool stillOpen, fails;
        std::vector<int> rings;
    };
    // In "one of two" the tray's 9 matches, so its slot becomes 0, the patient gains 3 and the
    // order shrinks to {4}. The order stays open, yet the visit counts as a success.
    const Case cases[] = {
        // Tray order decides: item 1 pays first, then item 4; a medicine adds no racing score here.
        {"both served", true, {4, 1}, {1, 4, 9}, {}, {0, 0, 9}, 5 + 2, false, false, {}},
        {"one of two", true, {4, 9}, {9, 0}, {4, 0}, {0, 0}, 3, true, false, {}},
        {"nothing matches", true, {4}, {9, 5}, {4}, {9, 5}, 0, true, true, {4}},
        {"no open order", false, {}, {4}, {}, {4}, 0, false, true, {}},
    };
    // The robot, the patient and the nurse are shared by all four cases, so each case overwrites
    // the order, the tray and the coin counter. Without the counter reset the second case would
    // read 7 + 3 instead of 3.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        robot._isCheckOrder = c.open;
        cus->Lst_OrderCheck = c.orders;
        cus->_CountCoinCus = 0;
        tray() = c.tray;
        ArriveAt(32);
        EXPECT_EQ(pose(), c.fails ? "OhNo" : "WalkRight");
        EXPECT_EQ(cus->Lst_OrderCheck, c.ordersAfter);
        EXPECT_EQ(tray(), c.trayAfter);
        EXPECT_EQ(cus->_CountCoinCus, c.coins);
        EXPECT_EQ(robot._isCheckOrder, c.stillOpen);
        // An ordered item rings its source only when the visit served nothing. After "one of two"
        // item 4 is still wanted, but no source rings.
        EXPECT_EQ(Ringing({1, 3, 4, 9}), c.rings);
        // The wait lets the failure pose and the ringing run out, so that the next case starts
        // with a ready nurse and silent sources.
        RunFor(4.5f);
        EXPECT_TRUE(nurse->isNurseReady);
    }
    EXPECT_EQ(game::EventRacingManager::score, 0);
}

TEST_F(NurseCheckupServing, ShopCustomerPaysTheItemsAndTheDischargeCoins) {
    struct Case {
        bool doubleRevenue;
        int bill;
    };
    // The plain bill is 5 + 7 for the items plus 20 discharge coins, 32 in all. Doubling applies
    // to the whole sum, discharge coins included, which gives 64.
    for (const Case c : {Case{false, 5 + 7 + 20}, Case{true, 64}}) {
        SCOPED_TRACE(c.doubleRevenue);
        // The framework has already run SetUp once, so each case first clears the existing world
        // and then builds its own.
        Clean();
        SetUp();
        // The booster row is present in both cases. With the flag off the bill stays 32, so the
        // flag decides and the row supplies the factor 2.
        game::BoostItemData row;
        row.ID = 9;
        row.Effect = 2;
        game::ConnectDB::dictBooster.Set(9, row);
        BuildWith(25, "DevicesMedicineStore", 3);
        auto& shop = *dynamic_cast<game::DevicesMedicineStore*>(device(25));
        GameSetting::CoinCusFinishBed = 20;
        GameSetting::_CoinCusFinish = 0;
        GameSetting::isUsingDoubleRevenue = c.doubleRevenue;
        shop.Lst_IdOrder = {1, 3};
        shop._isCusOrder = true;
        // The customer at the counter carries the revenue scratch value, as every patient object does.
        engine::GameObject::Create("Customer")->AddComponent<game::CusManager>();
        // The tray holds the items in the reverse of the order's sequence, and 9 was not ordered,
        // so it must stay in its slot.
        tray() = {3, 1, 9};

        ArriveAt(25);
        EXPECT_EQ(pose(), "WalkOut");
        EXPECT_EQ(tray(), (std::vector<int>{0, 0, 9}));
        EXPECT_EQ(shop._CountCoinFinish, c.bill);
        EXPECT_EQ(GameSetting::_CoinCusFinish, c.bill);
        EXPECT_EQ(game::EventRacingManager::score, 2) << "both are shelf medicines";
        // The order closes some time after the items are handed over, so the flag is read only
        // after this wait.
        RunFor(2.1f);
        EXPECT_FALSE(shop._isCusOrder);
        EXPECT_TRUE(nurse->isNurseReady);
    }
}

TEST_F(NurseCheckupServing, ShopWithoutAnOrderOrAMatchFails) {
    BuildWith(25, "DevicesMedicineStore", 5);
    auto& shop = *dynamic_cast<game::DevicesMedicineStore*>(device(25));
    struct Case {
        bool open;
        std::vector<int> order;
        std::vector<int> rings;
    };
    // The tray {3, 9} shares nothing with the order {1, 4}, so both ordered sources ring. Without
    // an open order there is nothing to ring for.
    for (const Case& c : {Case{false, {}, {}}, Case{true, {1, 4}, {1, 4}}}) {
        SCOPED_TRACE(c.open);
        shop._isCusOrder = c.open;
        shop.Lst_IdOrder = c.order;
        tray() = {3, 9};
        ArriveAt(25);
        EXPECT_EQ(pose(), "OhNo");
        EXPECT_EQ(tray(), (std::vector<int>{3, 9}));
        EXPECT_EQ(shop.Lst_IdOrder, c.order);
        EXPECT_EQ(shop._isCusOrder, c.open);
        EXPECT_EQ(Ringing({1, 3, 4, 9}), c.rings);
        RunFor(4.5f);
        EXPECT_TRUE(nurse->isNurseReady);
    }
}

}  // namespace
