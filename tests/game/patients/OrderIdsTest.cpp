/*
 * Checks which device pays for a served order id and how order ids are sorted into groups, kinds
 * and sprites. The revenue tests run in a small hospital where each device earns 100 plus its own
 * id, so the sum paid names the payer: 107 can only come from device 7. The patient manager looks
 * up the price and leaves it in a field that the next lookup overwrites. The remaining tests call
 * plain functions on ids and need no hospital.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "game/patients/CusManager.h"
#include "game/patients/OrderIds.h"
#include "tests/support/LevelBench.h"

namespace {

using game::OrderIds::SpriteList;
using testsupport::BenchDevice;
using testsupport::BenchHospital;

// No device here has an id from 12 to 22, so orders 12 to 16 can only be paid through the map to
// another device, never by a device of their own number.
class RevenueMapTest : public testsupport::LevelBench {
protected:
    void SetUp() override {
        LevelBench::SetUp();
        BenchHospital spec;
        for (int id : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 23, 24, 25, 29, 30, 31})
            spec.devices.push_back({id, "DevicesnNone", 0, 0, 0, "", 0, {static_cast<float>(id), 0, 0}});
        Build(spec);
        for (int id : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 23, 24, 25, 29, 30, 31})
            device(id)->_Revenue = 100 + id;
        engine::GameObject::Create("Patient")->AddComponent<game::CusManager>();
    }
    // LoadRevenue returns nothing useful here; its result is read from _CoinServer straight after
    // the call, before another order replaces it.
    int Pay(int order) {
        game::CusManager::Instance()->LoadRevenue(order);
        return game::CusManager::Instance()->_CoinServer;
    }
};

TEST_F(RevenueMapTest, EachServedIdPaysItsDevice) {
    struct Case {
        int order, payer;
    };
    // Several ids may share a payer: 8, 14 and 15 all give 108, and 351 and 355 both give 131.
    // Order 12 gives 125, as device 25 pays for it.
    for (const Case& c :
         {Case{1, 1}, Case{2, 2}, Case{6, 6}, Case{7, 7}, Case{73, 7}, Case{8, 8}, Case{14, 8}, Case{15, 8},
          Case{9, 9}, Case{10, 10}, Case{105, 10}, Case{11, 11}, Case{111, 11}, Case{12, 25}, Case{13, 24},
          Case{16, 24}, Case{351, 31}, Case{355, 31}}) {
        SCOPED_TRACE(c.order);
        EXPECT_EQ(Pay(c.order), 100 + c.payer);
    }
}

TEST_F(RevenueMapTest, IdsOutsideTheMapPayNothingEvenAfterAPayingOne) {
    for (int order : {17, 22, 18, 23, 25, 0, 100, 250, 253, 220, 201, 106, 356}) {
        SCOPED_TRACE(order);
        // The paying order leaves 101 behind, so the 0 that follows proves that an unmapped id
        // clears the amount. 23 and 25 are in the list although devices with these ids exist:
        // having a device does not make an id payable.
        EXPECT_GT(Pay(1), 0);
        EXPECT_EQ(Pay(order), 0);
    }
}

TEST_F(RevenueMapTest, AMissingPayingDeviceOrRegistryPaysNothing) {
    // Device 24 pays for order 16, so removing it alone is enough for the first case; then the
    // whole hospital goes. Each removal gets a frame to take effect.
    engine::Destroy(device(24)->gameObject());
    Frame();
    EXPECT_EQ(Pay(16), 0);
    engine::Destroy(hospital.Get());
    Frame();
    EXPECT_EQ(Pay(1), 0);
}

TEST_F(RevenueMapTest, InstanceIsTheLastEnabledPatientAndReportsItsArrival) {
    // The fixture has already created one patient, so the record is emptied first and only the
    // second one's arrival is counted.
    game::AnalyticsRecorder::Clear();
    auto* second = engine::GameObject::Create("Patient2")->AddComponent<game::CusManager>();
    EXPECT_EQ(game::CusManager::Instance(), second);
    EXPECT_EQ(game::AnalyticsRecorder::CallsOf("TrackCusInit").size(), 1u);
}

TEST(OrderIds, GroupsExpandToTwoOrThreeDrawsOfTheirGroup) {
    struct Case {
        int id, group, draws;
    };
    // The hundreds give the number of draws and the last digit the group: 303 is three draws from
    // group 3. Groups run from 1 to 3, so 200, 204 and 300 give 0 for both, as does the single
    // item 5.
    for (const Case& c : {Case{201, 1, 2}, Case{202, 2, 2}, Case{203, 3, 2}, Case{301, 1, 3}, Case{303, 3, 3},
                          Case{200, 0, 0}, Case{204, 0, 0}, Case{5, 0, 0}, Case{300, 0, 0}}) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(game::OrderIds::GroupOf(c.id), c.group);
        EXPECT_EQ(game::OrderIds::DrawsOf(c.id), c.draws);
    }
}

TEST(OrderIds, SpecialSetsHoldTheirBoundaries) {
    using namespace game::OrderIds;
    // The sets are not ranges: 2 is left out although 1 and 3 belong. Comparing whole lists shows
    // every answer at once when one is wrong.
    EXPECT_EQ((std::vector<bool>{IsShelfMedicine(1), IsShelfMedicine(3), IsShelfMedicine(6),
                                 IsShelfMedicine(16), IsShelfMedicine(2), IsShelfMedicine(23)}),
              (std::vector<bool>{true, true, true, true, false, false}));
    EXPECT_EQ((std::vector<bool>{IsBinItem(0), IsBinItem(1), IsBinItem(19), IsBinItem(20), IsBinItem(101)}),
              (std::vector<bool>{false, true, true, false, false}));
    EXPECT_EQ(
        (std::vector<bool>{IsRobotServiceTrayItem(20), IsRobotServiceTrayItem(21), IsRobotServiceTrayItem(22),
                           IsRobotServiceTrayItem(220), IsRobotServiceTrayItem(101)}),
        (std::vector<bool>{false, true, false, false, true}));
    EXPECT_TRUE(IsTubeOrder(10) && IsTubeOrder(25) && !IsTubeOrder(100));
    EXPECT_TRUE(IsDeviceOrder(2) && IsDeviceOrder(18) && IsDeviceOrder(11) && IsDeviceOrder(23) &&
                !IsDeviceOrder(10));
    EXPECT_NE(LabResult(2), LabResult(1)) << "a result counts for its own sickness only";
    EXPECT_EQ(EvaluationResult(5), 355);
}

TEST(OrderIds, SpritesComeFromTheListOfTheirKind) {
    using game::OrderIds::SpriteOf;
    using game::OrderIds::SpriteRef;
    struct Case {
        int id, sick;
        SpriteRef want;
    };
    // The index mostly comes from the id itself, as 72 gives 2 and 115 gives 5. For 100 and 250 it
    // is the sickness instead, so 100 with sickness 4 gives 4. Ids without a picture, such as 0
    // and the group id 201, give a default SpriteRef.
    for (const Case& c :
         {Case{1, 3, {SpriteList::Service, 1}}, Case{25, 3, {SpriteList::Service, 25}},
          Case{220, 3, {SpriteList::Service, 19}}, Case{72, 1, {SpriteList::MedicalRecord, 2}},
          Case{100, 4, {SpriteList::Tube, 4}}, Case{250, 2, {SpriteList::Tube, 2}},
          Case{103, 1, {SpriteList::TubeFinish, 3}}, Case{354, 1, {SpriteList::TubeFinish, 4}},
          Case{251, 5, {SpriteList::TubeEvaluateTest, 1}}, Case{115, 1, {SpriteList::ECG, 5}}, Case{0, 1, {}},
          Case{201, 1, {}}}) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(SpriteOf(c.id, c.sick), c.want);
    }
}

}  // namespace
