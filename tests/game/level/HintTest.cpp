// The idle hint hand's target priority and timing, and the hint panels' one-at-a-time gate.
#include "game/level/ClearBedController.h"
#include "game/level/RemindHandTag.h"
#include "tests/game/level/LevelTestKit.h"

namespace {

using game::BedHint;
using game::GameSetting;
using game::PatientHint;
using leveltest::LevelTest;

// Builds the bed and patient descriptions the hint code chooses from, each with its own scene
// object, so a test can tell by the returned pointer which target won.
class HintTest : public LevelTest {
public:
    engine::GameObject* Obj(const char* name) { return engine::GameObject::Create(name); }
    // A bed that exists and is unlocked. The two arguments are independent: with both false it is
    // a free, clean bed that gives the hand nothing to point at.
    BedHint Bed(bool patientOn, bool dirty) {
        BedHint b;
        b.exists = b.isUnlock = true;
        b.isStart_Bed = b.hasCus = patientOn;
        b.isReady_Bed = !dirty;
        b.isBedClean = b.isBedNotClean = dirty;
        b.object = Obj("bed");
        return b;
    }
    PatientHint Waiting() {
        PatientHint p;
        p.isStartCusTimeWait = true;
        p.imgSick = Obj("sick");
        return p;
    }
    // A patient whose doctor step is already done, so that the order is what remains to hint at.
    PatientHint OnBedWithOrder(int order) {
        PatientHint p;
        p.isSleep = p.isCallingDoctor = p.isCheckOrder = true;
        p.firstOrderId = order;
        p.imgOrder = Obj("bubble");
        return p;
    }
};

TEST_F(HintTest, TheHandPointsAtTheFirstTargetByPriority) {
    Level(1, 1, 0, 100);
    devices->rings.resize(30);
    devices->rings[25] = Obj("drugstore ring");
    // All targets are present at once. Each step below takes away the current winner, so the next
    // check shows what comes after it.
    cus->patients = {OnBedWithOrder(12), Waiting()};
    PatientHint needsDoctor = OnBedWithOrder(0);
    needsDoctor.isCallingDoctor = false;
    needsDoctor.doctorFree = true;
    needsDoctor.imgDoctor = Obj("doctor");
    BedHint withPatient = Bed(true, false);
    withPatient.patient = needsDoctor;
    devices->beds = {Bed(false, false), Bed(false, false), withPatient, Bed(false, true)};

    EXPECT_EQ(driver->GetHighestPriorityTarget(), cus->patients[1].imgSick.Get());
    PlayerLevel(2);  // below level 3: no placing hint
    EXPECT_EQ(driver->GetHighestPriorityTarget(), needsDoctor.imgDoctor.Get());
    // Changes the copy held in the bed list; the local needsDoctor was copied into it and no
    // longer matters.
    devices->beds[2].patient.doctorFree = false;
    EXPECT_EQ(driver->GetHighestPriorityTarget(), devices->beds[3].object.Get());
    // Removes the dirty bed, which leaves order 12, whose hint is the drugstore ring and not the
    // patient's bubble.
    devices->beds.pop_back();
    EXPECT_EQ(driver->GetHighestPriorityTarget(), devices->rings[25].Get());
    walker->tray = {0, 12};  // the nurse already carries it
    EXPECT_EQ(driver->GetHighestPriorityTarget(), nullptr);
    walker->tray.clear();
    // With an order of 2 the hand points at the patient's order bubble, no longer at the ring.
    cus->patients[0].firstOrderId = 2;
    EXPECT_EQ(driver->GetHighestPriorityTarget(), cus->patients[0].imgOrder.Get());
}

TEST_F(HintTest, ServeModeStopsPointingAtDirtyBedsForTheLastPatient) {
    GameSetting::Cus = 5;
    Level(0, 2, 5);
    devices->beds = {Bed(false, false), Bed(false, true)};
    driver->NumCus = 2;
    EXPECT_EQ(driver->FindDirtyBed(), devices->beds[1].object.Get());
    // The same dirty bed is ignored once one customer is left, since nobody else will need it.
    driver->NumCus = 1;
    EXPECT_EQ(driver->FindDirtyBed(), nullptr);
}

TEST_F(HintTest, TheHandShowsAfterTheIdleDelayAndLeavesOnItsTimeOrATap) {
    config().tableGameConfig.delayBeforeShow3 = 1;
    config().tableGameConfig.remindDuration = 1;
    PlayerLevel(50);
    Level(1, 1, 0, 100);
    // Load takes up the delay and duration set above, so it is called again after the delay
    // changes below.
    driver->Load();
    devices->beds = {Bed(false, false), Bed(false, true)};
    Wait(1.1f);
    ASSERT_TRUE(driver->isReminding);
    engine::GameObject* bed = devices->beds[1].object.Get();
    EXPECT_NE(bed->GetComponentInChildren<game::RemindHandTag>(true), nullptr);
    Wait(1.1f);
    EXPECT_FALSE(driver->isReminding);
    // The hand object gets one more frame to be removed after the reminder has ended.
    Frame();
    EXPECT_EQ(bed->GetComponentInChildren<game::RemindHandTag>(true), nullptr);

    config().tableGameConfig.delayBeforeShow3 = 0;  // switched off
    driver->Load();
    Wait(2.f);
    EXPECT_FALSE(driver->isReminding);
}

TEST_F(HintTest, OnePanelAtATimeUntilItClosesItself) {
    Level(1, 1, 0, 100);
    GameSetting::STATE_GAME = game::StateGame::GAMEPLAY;
    driver->NotTray();
    Frame();
    ASSERT_NE(game::ClearBedController::Instance(), nullptr);
    EXPECT_EQ(GameSetting::NotificationGamePlay, 3);
    // The tray panel is still open, so the doctor hint must be dropped: the notification stays at
    // 3.
    driver->NotDoctor();
    EXPECT_EQ(GameSetting::NotificationGamePlay, 3);
    // The panel closes by itself within this time and lowers isCheck, which lets the next hint
    // through.
    Wait(2.2f);
    EXPECT_FALSE(driver->isCheck);
    EXPECT_EQ(game::ClearBedController::Instance(), nullptr);

    // Beds 7 and 8 do not count for the all-beds-taken hint.
    devices->beds.assign(9, Bed(true, false));
    devices->beds[7] = devices->beds[8] = Bed(false, false);
    // Beds 0 to 6 are taken and the last two are free, yet the hint must appear.
    driver->CheckShowNotBed();
    EXPECT_EQ(GameSetting::NotificationGamePlay, 5);
    EXPECT_TRUE(driver->isCheck);
}

}  // namespace
