// The nurse's job queue and closing routines: markers, the waiting counter on real time, cancel-all
// and the Stop button, and how long the ordinary closing pause lasts.
#include "tests/game/nurse/NurseTestWorld.h"

namespace {

// Queues jobs for device 5, at the end of a straight line of three nodes, and checks the markers,
// the waiting counter and the closing pause. Tests that need the jobs to stay queued turn
// isPlayGame off, because in play she would set out at once.
class NurseQueue : public test::NurseWorld {
protected:
    void SetUp() override {
        NurseWorld::SetUp();
        Graph({{0, 0}, {2, 0}, {4, 0}}, {{0, 1}, {1, 2}});
        Device(5, 2);
        StraightRoutes({5});
        Frames(1);
    }
    // Busy time of one closing routine, stepped in milliseconds.
    float BusyFor(float time) {
        // The routine is stepped by one millisecond because the short pause lasts only 0.02
        // seconds, about one ordinary frame. The two-second limit ends the loop if she stays busy.
        nurse->isNurseReady = false;
        nurse->StartRoutine(nurse->IELoadDefault(time, false));
        float elapsed = 0;
        while (nurse->isNurseBusy && elapsed < 2) {
            engine::World::Step(0.001f);
            elapsed += 0.001f;
        }
        return elapsed;
    }
};

TEST_F(NurseQueue, MarkersRenumberAfterEachPop) {
    game::GameSetting::isPlayGame = false;  // keep her from walking
    Tap(5);
    Tap(5);
    Tap(5);
    EXPECT_EQ(Labels(), (std::vector<std::string>{"1", "2", "3"}));
    // The first job leaves and the remaining markers count from 1 again. The removed job's device
    // becomes intStart, the place the next trip begins from.
    controller->RemoveListPoint();
    EXPECT_EQ(Labels(), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(controller->_l_End.size(), 2u);
    EXPECT_EQ(controller->intStart, 5);
    controller->RemoveListPoint();
    EXPECT_EQ(Labels(), (std::vector<std::string>{"1"}));
}

TEST_F(NurseQueue, WaitingCounterRunsOnRealTimeAndResetsWhenTheQueueEmpties) {
    game::GameSetting::isPlayGame = false;
    auto* driver = AddDriver();
    Tap(5);
    Frames(1);
    EXPECT_EQ(controller->movingTime, 1);  // counts at once
    engine::Time::SetTimeScale(0);         // the level's pause stops game time only
    game::GameSetting::isPauseGame = true;
    // The counter stood at 1, and three more real seconds bring it to 4 although game time is
    // stopped.
    Frames(181);  // a little over three real seconds
    EXPECT_EQ(controller->movingTime, 4);
    EXPECT_EQ(driver->maxMovingTime, 4);
    engine::Time::SetTimeScale(1);
    game::GameSetting::isPauseGame = false;
    controller->RemoveListPoint();
    // Emptying the queue resets the current wait, while the driver keeps the longest one. The
    // later wait of 1 does not lower that 4.
    EXPECT_EQ(controller->movingTime, 0);
    EXPECT_EQ(driver->maxMovingTime, 4);
    Frames(120);
    EXPECT_EQ(controller->movingTime, 0);
    Tap(5);
    Frames(1);
    EXPECT_EQ(controller->movingTime, 1);
    EXPECT_EQ(driver->maxMovingTime, 4);
}

TEST_F(NurseQueue, ClosingPauseIsShortWithJobsWaiting) {
    // An argument of 0.2 keeps her busy for two waits of 0.2 seconds each. With a job queued the
    // whole pause shrinks to 0.02.
    EXPECT_NEAR(BusyFor(0.2f), 0.4f, 0.003f);
    game::GameSetting::isPlayGame = false;
    Tap(5);
    EXPECT_NEAR(BusyFor(0.2f), 0.02f, 0.003f);
}

TEST_F(NurseQueue, IdlePoseOnlyBetweenTheTwoWaits) {
    nurse->isNurseReady = false;
    nurse->StartRoutine(nurse->IELoadDefault(0.2f, false));
    // The first check falls at 0.15 seconds, inside the first wait, and the second at 0.25, inside
    // the second. There she already stands idle but is still busy.
    for (int i = 0; i < 150; ++i) engine::World::Step(0.001f);
    EXPECT_NE(nurse->_setnameAin, "idle");
    for (int i = 0; i < 100; ++i) engine::World::Step(0.001f);
    EXPECT_EQ(nurse->_setnameAin, "idle");
    EXPECT_TRUE(nurse->isNurseBusy);
}

TEST_F(NurseQueue, StopClearsTheJobsShowsTheSignAndNoTripStartsUntilTheNextTap) {
    engine::GameObject* sign = nurse->StopNurse.Get();
    controller->LoadAniRemoveAll();  // empty queue: nothing, no sign
    Frames(1);
    EXPECT_FALSE(sign->activeSelf());

    Tap(5);
    Tap(5);
    // Ten frames bring her partway along the route, so the stop interrupts a walk and does not
    // merely clear a list.
    Frames(10);
    ASSERT_TRUE(nurse->isMoving);
    const engine::Vec3 stopped = NursePos();
    controller->LoadAniRemoveAll();
    EXPECT_TRUE(controller->_l_End.empty());
    EXPECT_TRUE(controller->_L_ObjShowClick.empty());
    EXPECT_TRUE(controller->isRemoveAll);
    EXPECT_TRUE(nurse->isNurseMoveFinish);
    EXPECT_TRUE(sign->activeSelf());
    Frames(70);
    EXPECT_FALSE(sign->activeSelf());
    EXPECT_TRUE(nurse->isNurseReady);
    // The small tolerance allows for a last bit of movement; the end of the route at x 4 is far
    // outside it.
    EXPECT_NEAR(NursePos().x, stopped.x, 0.05f);
    EXPECT_FALSE(nurse->isMoving);

    Tap(5);
    Frames(200);
    EXPECT_EQ(NursePos(), Node(2));
    EXPECT_FALSE(controller->isRemoveAll);
}

TEST_F(NurseQueue, ADeviceTapQueuesAJobWithItsMarker) {
    game::GameSetting::isPlayGame = false;
    registry->_Devices_All[5]->ClickDevices();
    registry->_Devices_All[5]->ClickDevices();
    EXPECT_EQ(controller->_l_End, (std::vector<int>{5, 5}));
    EXPECT_EQ(Labels(), (std::vector<std::string>{"1", "2"}));
}

TEST_F(NurseQueue, HaveOrderLooksAtTheTray) {
    nurse->_lstIDMedicine_Tray = {5, 0};
    EXPECT_TRUE(controller->GetHaveOrder(5));
    // An empty slot holds 0, so asking for 0 asks whether the tray has room.
    EXPECT_TRUE(controller->GetHaveOrder(0));
    EXPECT_FALSE(controller->GetHaveOrder(3));
    nurse->_lstIDMedicine_Tray = {5, 4};
    EXPECT_FALSE(controller->GetHaveOrder(0));
}

}  // namespace
