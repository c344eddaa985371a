/*
 * Builds a small hospital from a JSON template and drives its sterilization area through taps,
 * simulated time and direct calls. Settings and rank values live in shared static state, so they
 * are written before the template is instantiated, and one frame then lets the new objects start.
 * A tap ends up both in the nurse's queue and in the area's own queue of machines. A machine takes
 * an item id, works for its set time and holds a finished id until NurseTake clears it. Tests that
 * tap or let work time pass call Play after building.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/devices/DevicesSterilizer.h"
#include "game/devices/SterilizationArea.h"
#include "tests/support/LevelBench.h"

namespace {

using game::DevicesSterilizer;
using game::GameSetting;
using game::SterilizationArea;
using testsupport::BenchHospital;

// A hospital with the sterilization area and its two machines (machine 1 stands in the registry as
// device 8), in the hospital given.
class SterilizerTest : public testsupport::LevelBench {
protected:
    game::DataHospital& store(int h) { return game::DataManager::GetInstance()->GetDataHospital(h); }

    // The GameSetting lists are parallel: position 0 of each describes device 8, so workTime is
    // that device's speed. They are assigned after LoadHospitalTables, so these single rows are
    // what stands when the machines start.
    void BuildArea(int hospitalId, int areaLevel, float workTime = 3) {
        LoadHospitalTables(hospitalId);
        GameSetting::DeviceID = {8};
        GameSetting::DeviceSpeed = {workTime};
        GameSetting::DeviceSlot = {1};
        GameSetting::RevenueID = {8};
        GameSetting::RevenueCoin = {5};
        // The key joins the hospital number and the machines' _Name "6": hospital 3 gives
        // "RankDeviceItem36", the key the level-up test writes by hand.
        store(hospitalId).SetFloat("RankDeviceItem" + std::to_string(hospitalId) + "6", areaLevel);
        BenchHospital spec;
        spec.waitingArea = spec.doctors = false;
        engine::Json tpl = spec.ToTemplate();
        for (auto& child : tpl["children"])
            if (child["name"] == "Registry") child["components"][0]["_Devices_All"][8] = "Area/May1";
        // Both machines get the same Id_Devices and _Name, so id and name cannot tell them apart;
        // IDMachines does, and the tap-order test reads it.
        auto machine = [](const std::string& name, int number) {
            return engine::Json{
                {"name", name},
                {"components",
                 {{{"type", "DevicesSterilizer"}, {"Id_Devices", 8}, {"IDMachines", number}, {"_Name", "6"}},
                  {{"type", "BoxCollider2D"}, {"size", {1, 1}}}}}};
        };
        // The three points differ in x (0, -2 and 2), which lets a test tell from the x position
        // alone where a machine was put.
        auto point = [](const std::string& name, float x) {
            return engine::Json{{"name", name}, {"position", {x, 2, 0}}};
        };
        tpl["children"].push_back(
            {{"name", "Area"},
             {"components",
              {{{"type", "SterilizationArea"},
                {"_may1", "Area/May1"},
                {"_may2", "Area/May2"},
                {"pointMachines", {"Area/P0", "Area/P1", "Area/P2"}}}}},
             {"children",
              {machine("May1", 1), machine("May2", 2), point("P0", 0), point("P1", -2), point("P2", 2)}}});
        hospital = engine::Templates::FromJson(tpl, "SterilizerHospital")->Instantiate();
        Frame();
    }

    SterilizationArea& area() { return *SterilizationArea::Instance(); }
    // Any number other than 1 gives machine 2. Both references are dereferenced unchecked, so
    // BuildArea has to come first.
    DevicesSterilizer& may(int n) { return n == 1 ? *area()._may1.Get() : *area()._may2.Get(); }

    void Play() {
        GameSetting::isPlayGame = true;
        GameSetting::isPauseGame = GameSetting::isEndGame = false;
    }
};

TEST_F(SterilizerTest, TapsOnMachinesAreServedInTapOrder) {
    SetPlayerLevel(50);
    BuildArea(3, 2);
    Play();
    ASSERT_TRUE(may(2).gameObject()->activeSelf());
    Tap(may(2).gameObject());
    // The repeated tap must stay a second entry: two taps on machine 2 and one on machine 1 make
    // three jobs, not two.
    Tap(may(2).gameObject());
    Tap(may(1).gameObject());
    // The nurse's queue holds device ids, 8 for either machine, so it shows how many jobs wait but
    // not whose. That order is read from the area's queue below.
    EXPECT_EQ(nurse.queue, (std::vector<int>{8, 8, 8}));
    std::vector<int> served;
    // NextMachine gives the machine at the front without removing it, so each pass needs
    // PopMachine to move on. A null result means the queue is empty and ends the loop.
    while (DevicesSterilizer* next = area().NextMachine()) {
        served.push_back(next->IDMachines);
        area().PopMachine();
    }
    EXPECT_EQ(served, (std::vector<int>{2, 2, 1}));
}

TEST_F(SterilizerTest, AreaLevelChoosesHowManyMachinesStandWhere) {
    struct Case {
        int level;
        bool second;
        float x1;
    };
    // At level 1 machine 1 stands alone on P0 (x 0). From level 2 it moves to P1 (x -2) and
    // machine 2 is active too; level 5 checks that higher levels keep this layout.
    for (const Case c : {Case{1, false, 0}, Case{2, true, -2}, Case{5, true, -2}}) {
        SCOPED_TRACE(c.level);
        // Each case starts from a cleaned bench, because the area is reached through a single
        // Instance and BuildArea creates another hospital.
        Clean();
        SetUp();
        SetPlayerLevel(50);
        BuildArea(5, c.level);
        EXPECT_EQ(may(2).gameObject()->activeSelf(), c.second);
        EXPECT_FLOAT_EQ(may(1).transform().position().x, c.x1);
    }
}

TEST_F(SterilizerTest, MachineTurnsToolsIntoSterilizedItemsAfterOneWorkTime) {
    SetPlayerLevel(50);
    BuildArea(6, 2, 3);
    Play();
    struct Case {
        int in, out;
    };
    // The same machine runs all three items in turn, so each pass also relies on NurseTake having
    // left it ready for the next put-in.
    for (const Case c : {Case{4, 8}, Case{9, 14}, Case{13, 15}}) {
        SCOPED_TRACE(c.in);
        DevicesSterilizer& m = may(1);
        m.SetSterilizer(c.in);
        EXPECT_TRUE(m._isReady);
        // With a work time of 3, nothing may be finished at 2.5 seconds; one more second makes 3.5
        // and passes the mark.
        RunFor(2.5f);
        EXPECT_EQ(m._Min, 0);
        RunFor(1);
        EXPECT_EQ(m._Min, 1);
        EXPECT_TRUE(m._isNurse);
        EXPECT_EQ(m.ID_ItemFinish, c.out);
        EXPECT_EQ(m.ID_ItemIn, 0);
        m.NurseTake();
        EXPECT_EQ(m._Min, 0);
        EXPECT_FALSE(m._isNurse);
        EXPECT_EQ(m.ID_ItemFinish, 0);
    }
}

TEST_F(SterilizerTest, BusyMachineTakesNothingAndPauseStopsTheWork) {
    SetPlayerLevel(50);
    BuildArea(3, 1, 2);
    Play();
    DevicesSterilizer& m = may(1);
    m.SetSterilizer(9);
    // The second put-in comes while 9 is in work and must be dropped: the item that comes out
    // later is 14, made from 9, not 15, made from 13.
    m.SetSterilizer(13);
    EXPECT_EQ(m.ID_ItemIn, 9);
    GameSetting::isPauseGame = true;
    // Five paused seconds are more than the whole work time of 2, so a machine that ignored the
    // pause would have finished here.
    RunFor(5);
    EXPECT_EQ(m._Min, 0);
    GameSetting::isPauseGame = false;
    RunFor(2.1f);
    EXPECT_EQ(m.ID_ItemFinish, 14);
    // A put-in while the finished item waits starts the next one; the take leaves it working.
    m.SetSterilizer(4);
    m.NurseTake();
    EXPECT_TRUE(m._isReady);
    EXPECT_EQ(m.ID_ItemIn, 4);
}

TEST_F(SterilizerTest, SuperMachineFinishesOnTheNextFrame) {
    SetPlayerLevel(50);
    // A work time of 30 seconds makes sure that an item finished after a single frame can only
    // come from the boost.
    BuildArea(5, 1, 30);
    Play();
    GameSetting::isUsingSuperMachine = true;
    may(1).UsingBoostSuperMachine();
    may(1).SetSterilizer(4);
    Frame();
    EXPECT_EQ(may(1).ID_ItemFinish, 8);
}

TEST_F(SterilizerTest, AreaKeepsItsShownLevelApartFromToolStationFour) {
    SetPlayerLevel(50);
    auto* model = game::DataManager::GetDataModel();
    // An old install stored the area's level under tool station 4's key.
    model->tableDevices.SetInt("LV_Unlock34", 2);
    // The stored value 2 equals the area's level 2, so the build has no level change to show and
    // no effect plays.
    BuildArea(3, 2);
    EXPECT_EQ(model->tableDevices.GetInt(SterilizationArea::ShownLevelKey(), 0), 2);
    EXPECT_EQ(area()._LevelDevices_Old, 2);
    EXPECT_EQ(PlayingEffects(), 0);
    // The tool station's own change no longer touches the area.
    model->tableDevices.SetInt("LV_Unlock34", 3);
    area().LoadInfo();
    EXPECT_EQ(area()._LevelDevices_Old, 2);
    EXPECT_EQ(model->tableDevices.GetInt("LV_Unlock34", 0), 3);
}

TEST_F(SterilizerTest, FirstUnlockPlaysOnMachineOneAndLevelUpOnBoth) {
    SetPlayerLevel(50);
    BuildArea(3, 1);
    auto* model = game::DataManager::GetDataModel();
    EXPECT_EQ(model->tableDevices.GetInt(SterilizationArea::ShownLevelKey(), 0), 1);
    // The level rises in the stored data alone; LoadInfo has to pick it up on the standing area,
    // without a new build.
    store(3).SetFloat("RankDeviceItem36", 2);
    area().LoadInfo();
    EXPECT_TRUE(may(2).gameObject()->activeSelf());
    EXPECT_EQ(model->tableDevices.GetInt(SterilizationArea::ShownLevelKey(), 0), 2);
    // A second LoadInfo at an unchanged level must leave the shown level at 2.
    area().LoadInfo();
    EXPECT_EQ(area()._LevelDevices_Old, 2);
}

TEST_F(SterilizerTest, HospitalThreeMachinesOpenTheirOrdersFromTheRowsLevel) {
    for (int hospital : {3, 5}) {
        SCOPED_TRACE(hospital);
        Clean();
        SetUp();
        SetPlayerLevel(200);
        BuildArea(hospital, 2);
        std::vector<int> expected;
        // For hospital 5 the expected list stays empty. For hospital 3 at area level 2 both
        // machines stand, and each adds the orders of rows 6, 9 and 13, giving six entries with
        // repeats kept.
        if (hospital == 3)
            for (int copy = 0; copy < 2; ++copy)
                for (int row : {6, 9, 13})
                    expected.push_back(GameSetting::_LoadInfoItem.at(row).ID_Order_Item);
        EXPECT_EQ(GameSetting::List_ID_OrderCheckUp, expected);
        EXPECT_EQ(GameSetting::List_ID_OrderMedicineStore, expected);
    }
}

}  // namespace
