/*
 * Builds hospital 4 with one vending machine and checks how it serves, refills, pauses and locks,
 * and how a patient's drink icon follows it. The machine keeps two separate amounts: the bottles
 * standing in its level's list and the stock counter _Min, which starts at the capacity. ServerCus
 * lowers both, and readiness follows the bottles. NurseDevicesWaterVending starts a timed refill
 * that brings bottles back and sets _isFinish at its end. The settings are static and are written
 * before the template is instantiated.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/ClipAnimation.h"
#include "engine/physics/Collider2D.h"
#include "engine/templates/Template.h"
#include "game/devices/DevicesWaterVending.h"
#include "game/patients/CusObject.h"
#include "tests/support/LevelBench.h"

namespace {

using game::DevicesWaterVending;
using game::GameSetting;

// Hospital 4 with its vending machine: two bottles for level 1, three for level 2, four for 3..5.
class WaterVendingTest : public testsupport::LevelBench {
protected:
    // Level picks the bottle list, capacity is the starting stock and refillTime the seconds a
    // refill takes. Capacity and bottle count are independent, and several tests set them apart on
    // purpose.
    void BuildMachine(int level, int capacity, float refillTime, float switchOn = 1) {
        LoadHospitalTables(4);
        GameSetting::DeviceID = {26};
        GameSetting::DeviceSpeed = {refillTime};
        GameSetting::DeviceSlot = {capacity};
        GameSetting::StateWaterAuto = switchOn;
        // With name "9" the key becomes "RankDeviceItem49". The same name goes into the
        // component's _Name, so the rank written here and the machine built below agree.
        game::DataManager::GetInstance()->GetDataHospital(4).SetFloat("RankDeviceItem4" + name, level);
        testsupport::BenchHospital spec;
        spec.waitingArea = spec.doctors = false;
        engine::Json tpl = spec.ToTemplate();
        engine::Json bottles = engine::Json::array();
        engine::Json lists[3] = {engine::Json::array(), engine::Json::array(), engine::Json::array()};
        const int counts[3] = {2, 3, 4};
        // The levels' bottles share one parent, so their names carry the list number: the second
        // list holds B2_0, B2_1 and B2_2. All nine are created, and each list refers to its own by
        // path.
        for (int l = 0; l < 3; ++l)
            for (int b = 0; b < counts[l]; ++b) {
                const std::string bottle = "B" + std::to_string(l + 1) + "_" + std::to_string(b);
                bottles.push_back({{"name", bottle}, {"position", {b * 0.2, 0, 0}}});
                lists[l].push_back("Vending/Items/" + bottle);
            }
        tpl["children"].push_back({{"name", "Vending"},
                                   {"components",
                                    {{{"type", "DevicesWaterVending"},
                                      {"Id_Devices", 26},
                                      {"_Name", name},
                                      {"_GrItem", "Vending/Items"},
                                      {"_ListItem1", lists[0]},
                                      {"_ListItem2", lists[1]},
                                      {"_ListItem3", lists[2]},
                                      {"_ItemServer", "Vending/Drink"},
                                      {"_LightLv3", "Vending/Light"},
                                      {"_Kinh", "Vending/Glass"}},
                                     {{"type", "BoxCollider2D"}, {"size", {1, 1}}}}},
                                   {"children",
                                    {{{"name", "Items"}, {"children", bottles}},
                                     {{"name", "Drink"}, {"active", false}},
                                     {{"name", "Light"}, {"active", false}},
                                     {{"name", "Glass"}}}}});
        // Registry slot 26 has to name the object built above, because the tests reach the machine
        // through device(26).
        for (auto& child : tpl["children"])
            if (child["name"] == "Registry") child["components"][0]["_Devices_All"][26] = "Vending";
        hospital = engine::Templates::FromJson(tpl, "VendingHospital")->Instantiate();
        Frame();
        GameSetting::isPlayGame = true;
    }

    // The cast result is dereferenced unchecked, so this may be called only once BuildMachine has
    // registered a machine.
    DevicesWaterVending& machine() { return *dynamic_cast<DevicesWaterVending*>(device(26)); }
    // Counts what is left in the current level's list, which shrinks with each serve; it is not
    // the stock counter _Min.
    int Standing() { return static_cast<int>(machine().LevelList()->size()); }

    std::string name = "9";
};

TEST_F(WaterVendingTest, BottlesOfTheLevelServeUntilTheListIsEmpty) {
    struct Case {
        int level, bottles;
        bool light;
    };
    // Levels 3 and 5 expect the same four bottles, light and animation, since the third list
    // covers both.
    for (const Case c : {Case{1, 2, false}, Case{2, 3, false}, Case{3, 4, true}, Case{5, 4, true}}) {
        SCOPED_TRACE(c.level);
        Clean();
        SetUp();
        SetPlayerLevel(200);
        // The capacity of 10 exceeds every bottle count, so the bottles run out first: at level 1
        // two serves leave _Min at 8 and the machine is still not ready.
        BuildMachine(c.level, 10, 2);
        DevicesWaterVending& m = machine();
        ASSERT_TRUE(m.isUnlock);
        EXPECT_EQ(m._LightLv3->activeSelf(), c.light);
        EXPECT_EQ(Standing(), c.bottles);
        for (int i = 0; i < c.bottles; ++i) {
            EXPECT_TRUE(m._isReady);
            m.ServerCus();
        }
        EXPECT_FALSE(m._isReady);
        EXPECT_EQ(m._Min, 10 - c.bottles);
        EXPECT_EQ(m.currentAnim, c.level == 1 ? "lv1_waiting" : c.level == 2 ? "lv2_waiting" : "lv3_waiting");
    }
}

TEST_F(WaterVendingTest, NurseRefillsOnlyWhenNotFull) {
    SetPlayerLevel(200);
    BuildMachine(1, 2, 3);
    DevicesWaterVending& m = machine();
    // Nothing has been served yet, so this call must not start a refill; _isFinish staying true
    // shows that none is running.
    m.NurseDevicesWaterVending();
    EXPECT_TRUE(m._isFinish);
    m.ServerCus();
    m.ServerCus();
    ASSERT_FALSE(m._isReady);
    m.NurseDevicesWaterVending();
    EXPECT_FALSE(m._isFinish);
    RunFor(2.5f);
    EXPECT_FALSE(m._isFinish);
    // The fill is the elapsed share of the refill time, 2.5 of 3 seconds or about 0.83; the
    // tolerance takes up the length of a frame.
    EXPECT_NEAR(m._fillAmount, 2.5f / 3, 0.02f);
    RunFor(1);
    EXPECT_TRUE(m._isFinish);
    EXPECT_TRUE(m._isReady);
    EXPECT_EQ(m._Min, 2);
    EXPECT_EQ(Standing(), 2);
}

TEST_F(WaterVendingTest, StockBelowTheBottlesStillAllowsARefill) {
    SetPlayerLevel(200);
    // Level 2 has three bottles but the stock is only 1. Two serves take _Min from 1 to -1 while
    // one bottle still stands, so the machine stays ready.
    BuildMachine(2, 1, 1);
    DevicesWaterVending& m = machine();
    m.ServerCus();
    m.ServerCus();
    EXPECT_EQ(m._Min, -1);
    EXPECT_TRUE(m._isReady);
    EXPECT_EQ(Standing(), 1);
    // The refill has to start from a negative stock as well, and it restores the full list of
    // three bottles.
    m.NurseDevicesWaterVending();
    RunFor(1.1f);
    EXPECT_EQ(Standing(), 3);
}

TEST_F(WaterVendingTest, SwitchedOffLevelShowsTheLockedMachine) {
    SetPlayerLevel(200);
    // The last argument switches the machine off. The level still counts as unlocked, but the
    // machine is not ready, shows its lock animation and has its collider disabled.
    BuildMachine(2, 3, 1, 0);
    DevicesWaterVending& m = machine();
    EXPECT_TRUE(m.isUnlock);
    EXPECT_FALSE(m._isReady);
    EXPECT_EQ(m.currentAnim, "lv2_lock");
    EXPECT_FALSE(m.gameObject()->GetComponent<engine::Collider2D>()->enabled());
}

TEST_F(WaterVendingTest, PauseHoldsTheRefill) {
    SetPlayerLevel(200);
    BuildMachine(1, 2, 2);
    DevicesWaterVending& m = machine();
    // One serve makes room in a stock of 2; without it the nurse's call would start no refill and
    // _isFinish would stay true.
    m.ServerCus();
    m.NurseDevicesWaterVending();
    GameSetting::isPauseGame = true;
    RunFor(5);
    EXPECT_FALSE(m._isFinish);
    GameSetting::isPauseGame = false;
    // The paused five seconds count for nothing, so the refill still needs its 2 seconds
    // afterwards.
    RunFor(2.1f);
    EXPECT_TRUE(m._isFinish);
}

// A waiting patient's drink request: the icon shakes while the machine cannot serve, pops when it
// serves, and hides a second later.
TEST_F(WaterVendingTest, TheDrinkIconPlaysItsClipsAndHidesASecondAfterTheDrink) {
    SetPlayerLevel(200);
    BuildMachine(1, 2, 3);
    DevicesWaterVending& m = machine();
    ASSERT_TRUE(m.isUnlock);
    // Both clips differ only in name: a 0.3 second scale change played once, with no events, so
    // neither clip can call into the game.
    auto clip = [](const char* name) {
        return engine::Json{
            {"name", name},
            {"length", 0.3},
            {"wrap", "Once"},
            {"events", engine::Json::array()},
            {"tracks",
             {{{"path", ""}, {"property", "scale"}, {"keys", {{0, {1, 1, 1}}, {0.3, {1.2, 1.2, 1}}}}}}}};
    };
    // A bare patient with just the parts the request needs: CusObject points to the bubble,
    // CusOrder to the water icon. The icon starts inactive and its clips do not play by
    // themselves, so what is seen later was started by the code under test.
    engine::Json patient = {{"name", "Patient"},
                            {"components", {{{"type", "CusObject"}, {"_CusOrder", "Bubble"}}}},
                            {"children",
                             {{{"name", "Bubble"},
                               {"components", {{{"type", "CusOrder"}, {"_ShowOrderWater", "Bubble/Water"}}}},
                               {"children",
                                {{{"name", "Water"},
                                  {"active", false},
                                  {"components",
                                   {{{"type", "ClipAnimation"},
                                     {"playAutomatically", false},
                                     {"clips", {clip("OrderBinhNcOff"), clip("OrderBinhNcStart")}}}}}}}}}}}};
    engine::GameObject* object = engine::Templates::FromJson(patient, "DrinkPatient")->Instantiate();
    auto* cus = object->GetComponent<game::CusObject>();
    engine::GameObject* icon = object->Find("Bubble/Water");
    ASSERT_TRUE(cus && icon);
    auto* clips = icon->GetComponent<engine::ClipAnimation>();
    cus->isStartCusTimeWait = true;
    // Patience starts at 100, so any value above it after the drink must have been added by the
    // serve.
    cus->TimeWait_Cus = cus->timeCus = 100;
    cus->timeWaterVending = 0;
    GameSetting::TimeWaterAutor = {0, 100};
    GameSetting::TimeMachineWaterAuto = 5;
    // Readiness is forced off although two bottles stand; setting it back below lets the same
    // request be served on the next frame.
    m._isReady = false;
    Frame();
    EXPECT_TRUE(icon->activeSelf());
    EXPECT_TRUE(clips->IsPlaying("OrderBinhNcOff"));
    m._isReady = true;
    Frame();
    EXPECT_TRUE(clips->IsPlaying("OrderBinhNcStart"));
    EXPECT_GT(cus->timeCus, 100) << "the drink gave patience";
    // The checks at 0.9 and 1.1 seconds after the serve enclose the one second for which the icon
    // stays.
    RunFor(0.9f);
    EXPECT_TRUE(icon->activeSelf());
    RunFor(0.2f);
    EXPECT_FALSE(icon->activeSelf());
    // These settings are static and would carry the drink request into later tests.
    GameSetting::TimeWaterAutor.clear();
    GameSetting::TimeMachineWaterAuto = 0;
}

}  // namespace
