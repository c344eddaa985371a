/*
 * Tests the examination robots of hospital 6 without the ward around them: patients are created by
 * hand and handed to a robot, and the tests set its order fields directly. An examination runs on
 * a timer that an order or a doctor's visit can hold up, and ends with _isFinish set. Verdicts are
 * drawn separately and depend on the player's level. The player level is normally set before
 * BuildRobots, which loads the robots' information.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/devices/DevicesMedicalRobot.h"
#include "game/patients/CusManager.h"
#include "game/patients/CusObject.h"
#include "tests/support/LevelBench.h"

namespace {

using game::DevicesMedicalRobot;
using game::GameSetting;
using testsupport::BenchDevice;
using testsupport::BenchHospital;

// BuildRobots writes this into the level table, and the tests place the player around it: at 59
// verdicts are all healthy, at 65 they are mixed.
constexpr int kSickFromLevel = 60;

// Hospital 6 with its two robots and no waiting area; examined patients are bare patient objects.
class MedicalRobotTest : public testsupport::LevelBench {
protected:
    // The device rank goes into the hospital data before Build. The speed and revenue lists are
    // replaced after it, so LoadInfo runs again for both robots to pick them up; without that call
    // workTime would not reach them. The lists are parallel: entry 0 of each belongs to device 32.
    void BuildRobots(int deviceLevel, float workTime = 4) {
        auto& hospital6 = game::DataManager::GetInstance()->GetDataHospital(6);
        hospital6.SetFloat("RankDeviceItem6R", static_cast<float>(deviceLevel));
        BenchHospital spec;
        spec.waitingArea = spec.doctors = false;
        spec.devices = {{32, "DevicesMedicalRobot", 0, 0, 0, "R", 0, {-1, 0, 0}},
                        {33, "DevicesMedicalRobot", 0, 0, 0, "R", 0, {1, 0, 0}}};
        Build(spec, 6);
        game::GameConfigManager::Instance()->tableGameConfig.Lv_random_RobotKham2 = kSickFromLevel;
        GameSetting::DeviceID = {32};
        GameSetting::DeviceSpeed = {workTime};
        GameSetting::RevenueID = {32};
        GameSetting::RevenueCoin = {9};
        for (int id : {32, 33}) device(id)->LoadInfo();
        GameSetting::isPlayGame = true;
    }
    // Call this only after BuildRobots, because the result of the cast is dereferenced directly.
    DevicesMedicalRobot& robot(int id) { return *dynamic_cast<DevicesMedicalRobot*>(device(id)); }

    game::CusObject* Patient() {
        engine::GameObject* object = engine::GameObject::Create("Patient");
        object->AddComponent<game::CusManager>();
        auto* cus = object->AddComponent<game::CusObject>();
        cus->isNotSick = true;
        return cus;
    }
};

TEST_F(MedicalRobotTest, FirstVerdictIsHealthyThenTheBagHoldsBoth) {
    SetPlayerLevel(kSickFromLevel + 5);
    BuildRobots(2);
    DevicesMedicalRobot& r = robot(32);
    EXPECT_EQ(r.DrawVerdict(), 0);
    // A verdict is 0 or 1, so the sum counts the sick ones. A sum strictly between 0 and 40 proves
    // that both verdicts came up.
    int sick = 0;
    for (int i = 0; i < 40; ++i) sick += r.DrawVerdict();
    EXPECT_GT(sick, 0);
    EXPECT_LT(sick, 40);
}

TEST_F(MedicalRobotTest, BelowTheSickLevelEveryVerdictIsHealthy) {
    SetPlayerLevel(kSickFromLevel - 1);
    BuildRobots(2);
    for (int i = 0; i < 40; ++i) EXPECT_EQ(robot(32).DrawVerdict(), 0);
}

TEST_F(MedicalRobotTest, EachServedCheckupItemPaysOnce) {
    SetPlayerLevel(kSickFromLevel + 5);
    BuildRobots(2);
    DevicesMedicalRobot& r = robot(32);
    game::CusObject* cus = Patient();
    r._cus = cus;
    cus->Lst_OrderCheck = {4, 9, 13};
    r._isCheckOrder = true;
    const int pay[] = {5, 7, 20};
    for (int i = 0; i < 3; ++i) {
        game::CusManager::Instance()->_CoinServer = pay[i];
        // Writing 0 marks an item as served. The order stays open after the first and second items
        // and closes with the third, by which time the coins are 5 + 7 + 20 = 32.
        cus->Lst_OrderCheck[static_cast<std::size_t>(i)] = 0;
        r.ServeFinishOrder();
        EXPECT_EQ(r._isCheckOrder, i < 2);
    }
    EXPECT_EQ(cus->_CountCoinCus, 32);
    EXPECT_TRUE(cus->Lst_OrderCheck.empty());
}

TEST_F(MedicalRobotTest, SecondDrawComesAtHalfTimeAndANoOrderDrawKeepsTheTimer) {
    SetPlayerLevel(kSickFromLevel - 1);
    BuildRobots(2, 4);
    DevicesMedicalRobot& r = robot(32);
    game::CusObject* cus = Patient();
    r.StartDoctorCheckup(cus);
    ASSERT_TRUE(r._isWork);
    // The count is overwritten after the start so that a second draw is due. With a work time of 4
    // seconds it falls at 2: nothing has changed at 1.9, and at 2.1 the count is 0. The
    // examination still ends by 4.1, so the draw did not restart the timer.
    r.intNumOrder = 2;
    RunFor(1.9f);
    EXPECT_EQ(r.intNumOrder, 2);
    RunFor(0.2f);
    EXPECT_EQ(r.intNumOrder, 0);
    EXPECT_FALSE(r._isCheckOrder);
    RunFor(2);
    EXPECT_TRUE(r._isFinish);
    EXPECT_FALSE(r._isReady);
}

TEST_F(MedicalRobotTest, RobotServiceReachesBothRobotsFromThePatientsServe) {
    BuildRobots(2);
    GameSetting::List_ID_OrderCheckUp = {1};
    game::CusObject* cus = Patient();
    robot(33)._cus = cus;
    robot(33).StartDoctorCheckup(cus);
    cus->Lst_OrderCheck = {1, 3};
    robot(33)._isCheckOrder = true;
    cus->UseBoostRobotService({0, 5, 0});
    RunFor(0.6f);
    EXPECT_TRUE(cus->Lst_OrderCheck.empty());
    EXPECT_FALSE(robot(33)._isCheckOrder);
    EXPECT_FALSE(cus->isAnimServe);
}

TEST_F(MedicalRobotTest, DoctorVisitResumesTheTimerTwoSecondsAfterArrival) {
    SetPlayerLevel(kSickFromLevel - 1);
    BuildRobots(2, 10);
    game::GameConfigManager::Instance()->tableGameConfig.RevenueRobotorderbs = 6;
    DevicesMedicalRobot& r = robot(32);
    game::CusObject* cus = Patient();
    r.StartDoctorCheckup(cus);
    // An open order with isStart set holds the examination, which is why _time is still 0 after a
    // second. FinishBs begins the two-second visit; at 1.9 the order is open, at 2.1 it is closed
    // and paid.
    r._isCheckOrder = r.isStart = true;
    r.idabc = 2;
    RunFor(1);
    EXPECT_FLOAT_EQ(r._time, 0);
    r.FinishBs();
    RunFor(1.9f);
    EXPECT_TRUE(r._isCheckOrder);
    RunFor(0.2f);
    EXPECT_FALSE(r._isCheckOrder);
    EXPECT_FALSE(r.isStart);
    EXPECT_EQ(cus->_CountCoinCus, 6);
    RunFor(0.5f);
    EXPECT_GT(r._time, 0);
}

TEST_F(MedicalRobotTest, RobotThirtyThreeStandsFromDeviceLevelTwo) {
    struct Case {
        int level;
        bool second;
    };
    for (const Case c : {Case{1, false}, Case{2, true}, Case{5, true}}) {
        SCOPED_TRACE(c.level);
        // The fixture is torn down and set up by hand, so a robot from the previous level cannot
        // carry over into this case.
        Clean();
        SetUp();
        SetPlayerLevel(100);
        BuildRobots(c.level);
        EXPECT_TRUE(device(32)->gameObject()->activeSelf());
        EXPECT_EQ(device(33)->gameObject()->activeSelf(), c.second);
        // Skins stop at the fourth: device level 2 gives Lv2, while level 5 gives Lv4.
        EXPECT_EQ(robot(32).currentSkin, c.level >= 4 ? "Lv4" : "Lv" + std::to_string(c.level));
    }
}

TEST_F(MedicalRobotTest, SuperMachineExaminesInOneSecond) {
    SetPlayerLevel(kSickFromLevel - 1);
    BuildRobots(2, 30);
    // The flag is set before the examination starts. The table time of 30 seconds makes an ending
    // within 1.1 seconds impossible without the boost.
    GameSetting::isUsingSuperMachine = true;
    DevicesMedicalRobot& r = robot(32);
    r.StartDoctorCheckup(Patient());
    r.intNumOrder = 1;
    RunFor(1.1f);
    EXPECT_TRUE(r._isFinish);
}

}  // namespace
