/*
 * Covers stations that hold a stock: taking an item lowers _Min, and a timer or a feed brings it
 * back up toward _Max. The first fixture uses the default bench, the second a bench with the
 * oxygen station and the separator, and both start the level and run a frame so that the stations
 * are live. Work times are read from the station, so the waits follow the table values. Order
 * groups are checked as lists filled while the stations are set up.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/support/StationsBench.h"

namespace stations {
namespace {

using game::GameSetting;

class StockStationsTest : public StationsBench {
protected:
    void SetUp() override {
        StationsBench::SetUp();
        SetPlayerLevel(20);
        BuildStations();
        StartLevel();
        Frame();
    }
};

TEST_F(StockStationsTest, ToolStationIsFullAgainOnTheNextFrame) {
    auto* tools = station<game::DevicesTools>(4);
    ASSERT_EQ(tools->_Min, 1);
    tools->StartTools();
    EXPECT_EQ(tools->_Min, 0);
    Frame();
    EXPECT_EQ(tools->_Min, 1);
}

TEST_F(StockStationsTest, WaterStationRefillsOneCupPerWorkTime) {
    auto* water = station<game::DevicesWater>(5);
    ASSERT_GT(water->_wordTime, 0);
    const int full = water->_Max;
    ASSERT_GE(full, 2);
    water->StartWater();
    EXPECT_EQ(water->_Min, full - 1);
    // The two waits bracket the refill: 0.2 seconds before the work time ends the cup is still
    // missing, and 0.4 seconds later, 0.2 past the end, it is back.
    RunFor(water->_wordTime - 0.2f);
    EXPECT_EQ(water->_Min, full - 1);
    RunFor(0.4f);
    EXPECT_EQ(water->_Min, full);
}

TEST_F(StockStationsTest, SuperMachineMakesTheWaterRefillOnTheNextFrame) {
    auto* water = station<game::DevicesWater>(5);
    const float tableTime = water->_wordTime;
    // The flag has to change before UsingBoostSuperMachine is called, because that call applies
    // the flag's current value: a work time of 0 when set, the table time when cleared.
    GameSetting::isUsingSuperMachine = true;
    water->UsingBoostSuperMachine();
    EXPECT_EQ(water->_wordTime, 0);
    water->StartWater();
    Frame();
    EXPECT_EQ(water->_Min, water->_Max);
    GameSetting::isUsingSuperMachine = false;
    water->UsingBoostSuperMachine();
    EXPECT_EQ(water->_wordTime, tableTime);
}

TEST_F(StockStationsTest, NeedleSterilizerTurnsAFeedIntoOneProduct) {
    auto* needles = station<game::DevicesNeedlesPasteurize>(8);
    ASSERT_EQ(needles->_Min, 0);
    ASSERT_EQ(needles->_Max, 1);
    needles->StartNeedlesPasteurize();
    EXPECT_TRUE(needles->_isReady);
    RunFor(needles->_wordTime + 0.1f);
    EXPECT_FALSE(needles->_isReady);
    EXPECT_TRUE(needles->_isFinish);
    EXPECT_EQ(needles->_Min, 1);
    needles->TakeNeedlesPasteuriz();
    EXPECT_EQ(needles->_Min, 0);
    // A second full work time passes with nothing fed in. A timer that kept running after the
    // first product would show up here as a stock of 1.
    RunFor(needles->_wordTime + 0.1f);
    EXPECT_EQ(needles->_Min, 0) << "no product without a feed";
}

TEST_F(StockStationsTest, StationsFeedTheirOrderGroups) {
    auto has = [](const std::vector<int>& list, int id) {
        return std::count(list.begin(), list.end(), id) > 0;
    };
    EXPECT_TRUE(has(GameSetting::Group1, 1));
    EXPECT_TRUE(has(GameSetting::Group1, 6));
    EXPECT_TRUE(has(GameSetting::Group2, 4));
    EXPECT_TRUE(has(GameSetting::Group3, 5));
    EXPECT_TRUE(has(GameSetting::List_ID_OrderMedicineStore, 203));
    EXPECT_TRUE(has(GameSetting::List_ID_OrderCheckUp, 8));
    // Station 8 belongs to the check-up orders alone, so its id must stay out of the three groups.
    EXPECT_FALSE(has(GameSetting::Group1, 8) || has(GameSetting::Group2, 8) || has(GameSetting::Group3, 8));
}

// The hospital-4 converters on the same bench: the oxygen station and the separator.
class ConvertersTest : public StationsBench {
protected:
    void SetUp() override {
        StationsBench::SetUp();
        SetPlayerLevel(20);
        BenchHospital h;
        // The first number in a row is the device id given to station(), the third the item id
        // that the order groups receive. Station 28 therefore appears in the groups as 17, and
        // station 27 would appear as 22.
        h.devices = {{27, "DevicesOxi", 22, 0, 0, "1", 0, {-2, 2, 0}},
                     {28, "DevicesSepara", 17, 1, 1, "2", 0, {0, 2, 0}},
                     {1, "TypeMedicine", 1, 0, 0, "1", 0, {2, 2, 0}},
                     {3, "TypeMedicine", 3, 2, 2, "3", 0, {3, 2, 0}},
                     {6, "TypeMedicine", 6, 5, 5, "6", 0, {4, 2, 0}}};
        BuildStations(h);
        StartLevel();
        Frame();
    }
};

TEST_F(ConvertersTest, OxygenTankGoesOutAndComesBackFullAfterOneWorkTime) {
    auto* oxi = station<game::DevicesOxi>(27);
    ASSERT_EQ(oxi->_Min, 1);
    ASSERT_GT(oxi->_wordTime, 0);
    oxi->NurseTake();
    EXPECT_EQ(oxi->_Min, 0);
    // A tank can come back in two ways: NurseReturn restores the stock at once, while StartDevices
    // begins a work time and leaves _Min at 0 until it ends.
    oxi->NurseReturn();
    EXPECT_EQ(oxi->_Min, 1) << "a full tank back is full at once";
    oxi->NurseTake();
    oxi->StartDevices();  // an empty tank back
    RunFor(oxi->_wordTime * 0.5f);
    EXPECT_EQ(oxi->_Min, 0);
    EXPECT_TRUE(oxi->_isReady);
    // Half a work time has already passed, so this wait ends 0.2 seconds after the refill is due.
    RunFor(oxi->_wordTime * 0.5f + 0.2f);
    EXPECT_EQ(oxi->_Min, 1);
    EXPECT_TRUE(oxi->_isFinish);
    EXPECT_FALSE(oxi->_isReady);
}

TEST_F(ConvertersTest, SeparatorTurnsOneFeedIntoThreePortions) {
    auto* separa = station<game::DevicesSepara>(28);
    ASSERT_EQ(separa->_Min, 0);
    ASSERT_EQ(separa->_Max, 3);
    separa->StartDevices();
    RunFor(separa->_wordTime + 0.2f);
    EXPECT_EQ(separa->_Min, 3);
    for (int left : {2, 1, 0}) {
        separa->NurseTake();
        EXPECT_EQ(separa->_Min, left);
    }
    // The count must be exactly 1, since a second entry for the same item would also pass a plain
    // membership test.
    EXPECT_TRUE(std::count(GameSetting::Group1.begin(), GameSetting::Group1.end(), 17) == 1);
    EXPECT_TRUE(std::count(GameSetting::Group3.begin(), GameSetting::Group3.end(), 17) == 1);
    EXPECT_EQ(std::count(GameSetting::Group1.begin(), GameSetting::Group1.end(), 22), 0)
        << "oxygen feeds no group";
}

// The table probes both ends of the range: 1 and 19 are taken, their neighbours 0 and 20 are not.
TEST(TrashCan, TakesOnlyTheItemsOneToNineteen) {
    struct Case {
        int item;
        bool taken;
    } cases[] = {{0, false},  {1, true},    {3, true},    {13, true},   {19, true},  {20, false},
                 {22, false}, {100, false}, {101, false}, {220, false}, {251, false}};
    for (const Case& c : cases) EXPECT_EQ(game::DevicesTrashCan::TakesItem(c.item), c.taken) << c.item;
}

}  // namespace
}  // namespace stations
