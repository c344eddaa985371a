/*
 * Checks the desk where a nurse types medical records, from queueing a request to letting the
 * nurse go. AddOrder queues a sickness number, LoadOrder puts the head request on the desk, and
 * StartMedicalRecord starts typing it with the nurse held. After the work time the desk is
 * finished, and half a second later it frees the nurse and moves on to the next request. The tests
 * also cover pausing and the two boosts.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/devices/DevicesMedicalRecord.h"
#include "game/nurse/NurseMovement.h"
#include "tests/support/NurseLevelBench.h"

namespace {

using game::GameSetting;
using testsupport::BenchHospital;
using testsupport::kFrame;

// Adds the desk, a lab counter and a nurse to the small hospital. The lab matters just to the last
// test, which needs both devices unlocked.
class RecordDesk : public testsupport::NurseLevelBench {
protected:
    void SetUp() override {
        NurseLevelBench::SetUp();
        BenchHospital h = BenchHospital::Small();
        h.devices.push_back({7, "DevicesMedicalRecord", 7, 0, 0, "1", 0, {-4, 4, 0}});
        h.devices.push_back({10, "DevicesCounterTest", 10, 0, 0, "1", 0, {-2, 4, 0}});
        h.waypoints.push_back({-4, 3.5f, 0});
        // Joins the waypoint just added, at index size - 1, to the one before it, at size - 2. The
        // waypoint therefore has to be pushed first.
        h.edges.push_back(
            {static_cast<int>(h.waypoints.size()) - 1, static_cast<int>(h.waypoints.size()) - 2});
        SetPlayerLevel(60);
        Build(h);
        StartLevel();
        ASSERT_TRUE(device(7)->isUnlock);
        AddNurse();
        desk = dynamic_cast<game::DevicesMedicalRecord*>(device(7));
        ASSERT_NE(desk, nullptr);
        // Typing time in seconds, written once the level runs; the run lengths in the tests are
        // worked out from it.
        desk->_wordTime = 2;
    }
    game::NurseMovement& nurseAgent() { return *nurse; }

    // The nurse at the desk takes the head record and is held until it is typed.
    int TypeHeadRecord() {
        // EXPECT is used because ASSERT cannot return from a function with a result.
        EXPECT_TRUE(desk->_isWork);
        const int record = desk->Id_Medicine;
        // Set by hand, as no nurse walks to the desk here; a later false then shows that the desk
        // let her go.
        nurseAgent().isNurseBusy = true;
        desk->StartMedicalRecord();
        return record;
    }

    game::DevicesMedicalRecord* desk = nullptr;
};

TEST_F(RecordDesk, TypesRequestsStrictlyInQueueOrder) {
    for (int sick : {3, 1, 5}) {
        desk->AddOrder(sick);
        desk->LoadOrder();
    }
    EXPECT_EQ(desk->id_Sick, 3) << "a later request does not take the head's place";
    std::vector<int> typed;
    for (int i = 0; i < 3; ++i) {
        typed.push_back(TypeHeadRecord());
        // Covers 2 s of typing and the 0.5 s hold, with 0.1 s to spare, so the next record is on
        // the desk when the loop comes round.
        RunFor(2.6f);
    }
    // A record is 70 plus the sickness number, so requests 3, 1, 5 give 73, 71, 75.
    EXPECT_EQ(typed, (std::vector<int>{73, 71, 75}));
    EXPECT_TRUE(desk->Lst_IdOrder.empty());
    EXPECT_FALSE(desk->_isWork);
    EXPECT_EQ(desk->Id_Medicine, 0);
}

TEST_F(RecordDesk, ReleasesTheNurseHalfASecondAfterFinishing) {
    desk->AddOrder(2);
    desk->LoadOrder();
    TypeHeadRecord();
    RunFor(2.f + 2 * kFrame);
    ASSERT_TRUE(desk->_isFinish) << "typed for the work time";
    EXPECT_TRUE(nurseAgent().isNurseBusy);
    // About 2.4 s after the start the nurse is still held; the next 0.15 s passes the release at
    // 2.5 s.
    RunFor(0.4f);
    EXPECT_TRUE(nurseAgent().isNurseBusy) << "held through the finished look";
    RunFor(0.15f);
    EXPECT_FALSE(nurseAgent().isNurseBusy);
    EXPECT_FALSE(desk->_isReady);
}

TEST_F(RecordDesk, SuperMachineFinishesOnTheFirstFrameAndStillHoldsTheNurse) {
    GameSetting::isUsingSuperMachine = true;
    desk->UsingBoostSuperMachine();
    desk->AddOrder(4);
    desk->LoadOrder();
    TypeHeadRecord();
    Frame();
    EXPECT_TRUE(desk->_isFinish);
    // The hold is not shortened by the boost: the nurse is busy at 0.45 s after the finishing
    // frame and free by 0.55 s.
    RunFor(0.45f);
    EXPECT_TRUE(nurseAgent().isNurseBusy);
    RunFor(0.1f);
    EXPECT_FALSE(nurseAgent().isNurseBusy);
}

TEST_F(RecordDesk, RobotServiceLetsATypingNurseGoAndEmptiesTheDesk) {
    desk->AddOrder(1);
    desk->AddOrder(2);
    desk->LoadOrder();
    TypeHeadRecord();
    Frame();
    // One record is being typed and another is waiting. Both must be gone and the nurse free as
    // soon as the call returns, with no frame run in between.
    registry().LoadUseBootRobotServiceStart();
    EXPECT_FALSE(nurseAgent().isNurseBusy);
    EXPECT_TRUE(desk->Lst_IdOrder.empty());
    EXPECT_FALSE(desk->_isWork);
}

TEST_F(RecordDesk, PausedLevelDoesNotType) {
    desk->AddOrder(1);
    desk->LoadOrder();
    TypeHeadRecord();
    GameSetting::isPauseGame = true;
    // Longer than the 2 s of typing, so a desk that kept counting during the pause would be
    // finished here.
    RunFor(3);
    EXPECT_FALSE(desk->_isFinish);
    GameSetting::isPauseGame = false;
    RunFor(2.1f);
    EXPECT_TRUE(desk->_isFinish);
}

TEST_F(RecordDesk, NeitherTheDeskNorTheLabOffersItsOrderAtTheCheckup) {
    // A locked lab could be missing from the list for that reason alone, so it must be unlocked
    // for the check to mean something.
    ASSERT_TRUE(device(10)->isUnlock);
    for (int id : GameSetting::List_ID_OrderCheckUp) {
        EXPECT_NE(id, 7);
        EXPECT_NE(id, 10);
    }
}

}  // namespace
