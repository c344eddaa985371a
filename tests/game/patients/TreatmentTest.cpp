/*
 * Follows a patient from the tap that puts it on a bed, through the doctor's visit and its orders,
 * to discharge, payment and the cleaning of the bed. The patient's bubble requests a doctor from
 * DoctorController; the treatment timer starts to run once the doctor is at the bed, and it stops
 * while an order is open. Serving the items lets it run on to the next order or to discharge,
 * which sends the doctor back. Later tests build bare patients or set fields directly to look at
 * one step of this path.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/core/ConnectDB.h"
#include "game/devices/DevicesBed.h"
#include "game/devices/DevicesController.h"
#include "game/devices/DoctorController.h"
#include "game/devices/DoctorMovement.h"
#include "game/events/racing/EventRacingManager.h"
#include "game/patients/CusController.h"
#include "game/patients/CusOrder.h"
#include "tests/support/LevelBench.h"

namespace {

using game::CusObject;
using game::DevicesBed;
using game::DoctorController;
using game::GameSetting;
using testsupport::BenchHospital;

class TreatmentTest : public testsupport::LevelBench {
protected:
    // Defines booster 9 with a factor of 2.5, but a test must still set isUsingDoubleRevenue to
    // use it. The fraction shows whether the factor is truncated.
    void SetUp() override {
        LevelBench::SetUp();
        HireDoctors({1, 2});
        SetPlayerLevel(8);
        game::BoostItemData doubleRevenue;
        doubleRevenue.ID = 9;
        doubleRevenue.Effect = 2.5f;
        game::ConnectDB::dictBooster.Set(9, doubleRevenue);
        JoinRacingEvent(3);
    }
    CusObject* OnePatient(LevelFlow flow = {}) { return OneWaitingPatient(flow); }
    DevicesBed* bed(int id) const { return static_cast<DevicesBed*>(device(id)); }
    DoctorController& doctors() const { return *DoctorController::Instance(); }
    // Serves the front item until the open order is empty; it relies on each serving to remove an
    // item, or the loop would not end.
    static void ServeAll(CusObject* cus) {
        while (!cus->Lst_IdOrder->empty()) ServeItem(cus, 0);
    }
};

TEST_F(TreatmentTest, OnePatientFromPlacementToDischarge) {
    GameSetting::isUsingDoubleRevenue = true;
    CusObject* cus = OnePatient();
    ASSERT_TRUE(cus->isStartCusTimeWait);
    ASSERT_GE(cus->_fillAmount, 0.5f);
    const float treatment = cus->TimeHospitalBed_Cus;
    // The orders split the treatment into thirds: the first opens almost at once, the others at
    // T/3 and 2T/3.
    EXPECT_FLOAT_EQ(cus->_Bed_Order1, 0.01f);
    EXPECT_FLOAT_EQ(cus->_Bed_Order2, treatment / 3);
    EXPECT_FLOAT_EQ(cus->_Bed_Order3, 2 * treatment / 3);

    // Placement pays the green band's bed coin times the truncated boost factor (2.5 gives 2).
    Tap(cus->gameObject());
    ASSERT_TRUE(cus->isSleep);
    EXPECT_EQ(cus->id_Bed, 1);
    EXPECT_EQ(GameSetting::_CoinCusFinish, 20);
    RunFor(0.2f);
    game::CusOrder& bubble = *cus->_CusOrder;
    ASSERT_TRUE(bubble.isOderDoctor);

    // One doctor of the kind: the request spawns it, a second request while it is out spawns none.
    bubble.ClickOderDoctor();
    EXPECT_EQ(doctors().min_Xuong, 1);
    // The bubble's own flag is cleared so that the second click gets past it. What then prevents
    // another doctor is that the only one of this kind is already out.
    bubble.isClickOderDoctor = false;
    bubble.ClickOderDoctor();
    EXPECT_EQ(doctors().min_Xuong, 1);
    ASSERT_EQ(doctors().LiveDoctors().size(), 1u);
    game::DoctorMovement* doctor = doctors().LiveDoctors().front();
    EXPECT_EQ(doctor->ID_Stick, 1);

    // It walks in and examines; the first order opens at 0.01 s and holds the timer.
    for (float t = 0; t < 10 && !bed(15)->_doctor; t += testsupport::kFrame) Frame();
    ASSERT_EQ(bed(15)->_doctor.Get(), doctor);
    EXPECT_TRUE(doctor->isReady);
    EXPECT_EQ(doctor->currentAnim, "workLeft");
    Frame();
    ASSERT_TRUE(cus->isCheckOrder);
    EXPECT_EQ(cus->Lst_IdOrder, cus->LstOrder1) << "the open order is the rolled list itself";
    EXPECT_EQ(*cus->LstOrder1, (std::vector<int>{5, 5}));
    const float held = cus->timeBed;
    RunFor(1);
    EXPECT_FLOAT_EQ(cus->timeBed, held);

    // Serving through the open order empties the rolled list too and lets the treatment run again.
    device(5)->_Revenue = 7;
    ServeItem(cus, 0);
    EXPECT_EQ(cus->LstOrder1->size(), 1u);
    ServeItem(cus, 0);
    EXPECT_TRUE(cus->LstOrder1->empty());
    EXPECT_FALSE(cus->isCheckOrder);
    EXPECT_EQ(cus->_CountCoinCus, 14);
    EXPECT_EQ(GameSetting::countServedOrder, 1);

    // The second order opens at T/3.
    for (float t = 0; t < 10 && !cus->isCheckOrder; t += testsupport::kFrame) Frame();
    // The timer moves in whole frames and stops in the frame that crosses the order time, so it
    // may lie slightly above T/3.
    EXPECT_NEAR(cus->timeBed, treatment / 3, 0.02f);
    EXPECT_EQ(cus->Lst_IdOrder, cus->LstOrder2);
    ServeAll(cus);
    for (float t = 0; t < 10 && !cus->isCheckOrder; t += testsupport::kFrame) Frame();
    EXPECT_NEAR(cus->timeBed, 2 * treatment / 3, 0.02f);
    ServeAll(cus);
    EXPECT_TRUE(cus->isOrderDone_1 && cus->isOrderDone_2 && cus->isOrderDone_3);

    // Discharge: the finish coin on top of the items, doubled; counters and racing score 3.
    const int before = GameSetting::_CoinCusFinish;
    for (float t = 0; t < 10 && !cus->isOutBed; t += testsupport::kFrame) Frame();
    ASSERT_TRUE(cus->isOutBed);
    EXPECT_EQ(GameSetting::_CusFinishOrder, 1);
    EXPECT_EQ(GameSetting::_CoinCusFinish - before, (3 * 14 + 20) * 2);
    EXPECT_EQ(GameSetting::countTreatPatient, 1);
    EXPECT_EQ(game::EventRacingManager::score, 1);
    EXPECT_EQ(bubble.coinWinText, "+" + std::to_string((3 * 14 + 20) * 2));

    // The bed is dirty with its marker; the doctor walks back.
    EXPECT_FALSE(bed(15)->isReady_Bed);
    EXPECT_TRUE(bed(15)->isBedClean);
    EXPECT_TRUE(bed(15)->objCleanBed);
    EXPECT_TRUE(doctor->isEnd);
    EXPECT_TRUE(doctors().CheckHaveDoctorLeaving());

    // The patient goes 2.5 s after its discharge began.
    engine::Handle<engine::GameObject> patient = cus->gameObject();
    RunFor(2.4f);
    EXPECT_TRUE(patient);
    RunFor(0.2f);
    EXPECT_FALSE(patient);
    EXPECT_TRUE(patients().LiveCus().empty());
}

TEST_F(TreatmentTest, TwoOrderTimesCrossedInOneFrameOpenBoth) {
    CusObject* cus = OnePatient();
    Tap(cus->gameObject());
    RunFor(0.2f);
    cus->_CusOrder->ClickOderDoctor();
    for (float t = 0; t < 10 && !cus->isCheckOrder; t += testsupport::kFrame) Frame();
    ServeAll(cus);
    // Puts the timer 0.001 s before the third order's time, past T/3 while the second order is
    // still unopened. The next frame therefore finds both due.
    cus->timeBed = 2 * cus->TimeHospitalBed_Cus / 3 - 0.001f;
    Frame();
    EXPECT_FALSE(cus->LstOrder2->empty());
    EXPECT_FALSE(cus->LstOrder3->empty());
    EXPECT_EQ(cus->Lst_IdOrder, cus->LstOrder3) << "the later order is the open one";
    ServeAll(cus);
    EXPECT_TRUE(cus->isOrderDone_2 && cus->isOrderDone_3);
    EXPECT_FALSE(cus->isCheckOrder);
}

TEST_F(TreatmentTest, OrderIdsExpandIntoTheirItems) {
    CusObject* cus = OnePatient();
    struct Case {
        int id;
        std::vector<int> group2, want;
    };
    // Groups of a single item make the random draw certain. Ids 202 and 302 draw two and three
    // items from Group2, so {9} with 302 gives {9, 9, 9}, while a plain id such as 4 stands for
    // itself.
    for (const Case& c : {Case{202, {5}, {5, 5}}, Case{302, {9}, {9, 9, 9}}, Case{4, {}, {4}}}) {
        SCOPED_TRACE(c.id);
        GameSetting::Group2 = c.group2;
        std::vector<int> items;
        EXPECT_TRUE(cus->RandomOrderCus(items, c.id, nullptr));
        EXPECT_EQ(items, c.want);
    }
    std::vector<int> scripted;
    const std::vector<int> script{3, 6};
    EXPECT_TRUE(cus->RandomOrderCus(scripted, 201, &script));
    EXPECT_EQ(scripted, (std::vector<int>{3, 6})) << "a scripted order replaces the draw";
}

TEST_F(TreatmentTest, AnOrderWhoseGroupsAreAllEmptyFailsOnceAndTheTreatmentGoesOn) {
    CusObject* cus = OnePatient();
    GameSetting::Group2.clear();
    int errors = 0;
    // The sink holds a reference to the local counter, so the previous sink must be put back
    // before the test returns.
    auto previous = engine::Log::SetSink([&](const engine::LogLine& line) {
        errors += line.level == engine::LogLevel::Error &&
                  line.text.find("no item could be drawn") != std::string::npos;
    });
    std::vector<int> items;
    EXPECT_FALSE(cus->RandomOrderCus(items, 0, nullptr));
    EXPECT_TRUE(items.empty());
    EXPECT_EQ(errors, 1);

    Tap(cus->gameObject());
    RunFor(0.2f);
    cus->_CusOrder->ClickOderDoctor();
    for (float t = 0; t < 10 && !bed(15)->_doctor; t += testsupport::kFrame) Frame();
    RunFor(0.5f);
    EXPECT_FALSE(cus->isCheckOrder) << "the failed order does not hold the bed";
    // An order that held the bed would have stopped the timer near 0.01 s; more than 0.4 s after
    // half a second shows that it ran on.
    EXPECT_GT(cus->timeBed, 0.4f);
    engine::Log::SetSink(previous);
}

TEST_F(TreatmentTest, AutomaticCleaningFreesTheBedInTheDischargeFrame) {
    const auto& autoRows = game::GameConfigManager::Instance()->upgradeData.AutoDevice;
    SetFlow({});
    Build(BenchHospital::Small());
    ASSERT_FALSE(autoRows.empty());
    // The automatic flag is saved and the hospital built a second time, because the beds of the
    // first build were made before the flag was there.
    game::DataManager::GetInstance()->GetDataHospital(1).SetFloat(
        "DeviceAutoDeviceAuto" + std::to_string(autoRows[0].ID), 1);
    engine::Destroy(hospital.Get());
    Frame();
    CusObject* cus = OnePatient();
    EXPECT_TRUE(bed(15)->isAutomatic);
    Tap(cus->gameObject());
    RunFor(0.2f);
    cus->_CusOrder->ClickOderDoctor();
    // With no orders to serve, the treatment runs straight through to discharge.
    cus->Cus_NumOrder = 0;
    cus->LoadOrder();
    for (float t = 0; t < 20 && !cus->isOutBed; t += testsupport::kFrame) Frame();
    ASSERT_TRUE(cus->isOutBed);
    EXPECT_TRUE(bed(15)->isReady_Bed);
    EXPECT_FALSE(bed(15)->isBedNotClean);
    EXPECT_FALSE(bed(15)->objCleanBed);
    EXPECT_EQ(GameSetting::countCleanBed, 1);
    EXPECT_EQ(bed(15)->currentAnim, "reload");
}

TEST_F(TreatmentTest, TheLastPatientOfAServeLevelLeavesNoDirtyMarker) {
    CusObject* cus = OnePatient();
    Tap(cus->gameObject());
    ASSERT_TRUE(cus->isSleep);
    game::GameController* driver = game::GameController::Instance();
    ASSERT_NE(driver, nullptr);
    struct Case {
        int mode, left;
        bool marker;
    };
    // The marker is left out only when the mode is 0 and one patient is left. With two left, or in
    // mode 7, the bed will be needed again or the rule does not apply, so the marker appears.
    for (const Case& c : {Case{0, 1, false}, Case{0, 2, true}, Case{7, 1, true}}) {
        SCOPED_TRACE(std::to_string(c.mode) + "/" + std::to_string(c.left));
        GameSetting::Mode = c.mode;
        driver->NumCus = c.left;
        // Each row starts from a ready bed without a marker, so that what is found afterwards
        // comes from this Reset_Bed.
        bed(15)->isReady_Bed = true;
        bed(15)->DestroyObjCleanBed();
        bed(15)->Reset_Bed();
        EXPECT_FALSE(bed(15)->isReady_Bed) << "dirty either way";
        EXPECT_EQ(static_cast<bool>(bed(15)->objCleanBed), c.marker);
    }
    GameSetting::Mode = 7;
}

TEST_F(TreatmentTest, TheDoctorsSlotFreesAtTheInnerDoorBeforeItVanishes) {
    CusObject* cus = OnePatient();
    Tap(cus->gameObject());
    RunFor(0.2f);
    cus->_CusOrder->ClickOderDoctor();
    cus->Cus_NumOrder = 0;
    cus->LoadOrder();
    engine::Handle<engine::GameObject> doctor = doctors().LiveDoctors().front()->gameObject();
    for (float t = 0; t < 20 && !cus->isOutBed; t += testsupport::kFrame) Frame();
    ASSERT_TRUE(cus->isOutBed);
    EXPECT_EQ(doctors().min_Xuong, 1);
    bool freedWhileThere = false;
    for (float t = 0; t < 20 && doctor; t += testsupport::kFrame) {
        Frame();
        // Looks for a frame in which the count is already 0 while the doctor still exists, which
        // means that another could be requested before this one has vanished.
        if (doctors().min_Xuong == 0 && doctor) freedWhileThere = true;
    }
    EXPECT_TRUE(freedWhileThere);
    EXPECT_FALSE(doctor);
    EXPECT_EQ(doctors().min_Xuong, 0);
    EXPECT_EQ(doctors().Lst_Gender_1.size(), 1u) << "its gender is queued again";
}

TEST_F(TreatmentTest, TheDoctorThatMakesTwoOfItsKindUsesTheSecondLight) {
    // SetUp has already hired one doctor of kind 1, and hiring adds to it.
    HireDoctors({1});  // two doctors of kind 1
    SetFlow({});
    Build(BenchHospital::Small());
    StartLevel();
    DoctorController& d = doctors();
    ASSERT_EQ(d.max_Xuong, 2);
    // A patient of kind 1 on bed `bedId` taps its doctor request, as the bubble's button does.
    auto call = [&](int bedId) {
        engine::GameObject* object = engine::GameObject::Create("Patient", hospital.Get());
        auto* cus = object->AddComponent<CusObject>();
        auto* bubble = engine::GameObject::Create("Bubble", object)->AddComponent<game::CusOrder>();
        // Patient and bubble must point at each other, since the request reads the sickness and
        // the bed through the bubble's patient.
        bubble->_cus = cus;
        cus->_CusOrder = bubble;
        cus->id_Sick = 1;
        cus->id_Bed = bedId;
        bubble->isOderDoctor = true;
        bubble->ClickOderDoctor();
        return d.LiveDoctors().back();
    };
    game::DoctorMovement* first = call(1);
    game::DoctorMovement* second = call(2);
    EXPECT_EQ(first->ID_Doctor, 0);
    EXPECT_EQ(second->ID_Doctor, 1);
    // Flag and count are changed by hand as if the first doctor had passed the inner door. The
    // light follows the number of doctors out, so going from one to two gives light 1 again,
    // although the second doctor still has it.
    first->b_off[5] = true;  // back past the inner door
    d.min_Xuong -= 1;
    game::DoctorMovement* third = call(3);
    EXPECT_EQ(third->ID_Doctor, 1) << "the count became two again, whichever light is free";
}

// Once the level has ended only a doctor walking back moves on (he leaves the ward); one walking in
// stands still, and a pause stops both.
TEST_F(TreatmentTest, AfterTheLevelEndsOnlyDoctorsWalkingBackMoveOn) {
    HireDoctors({1});  // two doctors of kind 1
    SetFlow({});
    Build(BenchHospital::Small());
    StartLevel();
    DoctorController& d = doctors();
    auto call = [&](int bedId) {
        engine::GameObject* object = engine::GameObject::Create("Patient", hospital.Get());
        auto* cus = object->AddComponent<CusObject>();
        auto* bubble = engine::GameObject::Create("Bubble", object)->AddComponent<game::CusOrder>();
        bubble->_cus = cus;
        cus->_CusOrder = bubble;
        cus->id_Sick = 1;
        cus->id_Bed = bedId;
        bubble->isOderDoctor = true;
        bubble->ClickOderDoctor();
        return engine::Handle<game::DoctorMovement>(d.LiveDoctors().back());
    };
    engine::Handle<game::DoctorMovement> walkingIn = call(1);
    engine::Handle<game::DoctorMovement> walkingBack = call(2);
    ASSERT_TRUE(walkingIn && walkingBack);
    // Only this flag tells the two doctors apart; both were requested in the same way and would
    // otherwise walk in.
    walkingBack->isEnd = true;

    struct Case {
        const char* what;
        bool ended, paused, inMoves, backMoves;
    };
    for (const Case& c : {Case{"running", false, false, true, true}, Case{"ended", true, false, false, true},
                          Case{"ended and paused", true, true, false, false}}) {
        GameSetting::isEndGame = c.ended;
        GameSetting::isPauseGame = c.paused;
        const engine::Vec3 in = walkingIn->transform().position(), back = walkingBack->transform().position();
        RunFor(0.1f);
        ASSERT_TRUE(walkingIn && walkingBack) << c.what;
        EXPECT_EQ(walkingIn->transform().position() != in, c.inMoves) << c.what;
        EXPECT_EQ(walkingBack->transform().position() != back, c.backMoves) << c.what;
    }
    // These settings are static and outlive the level, so they are put back.
    GameSetting::isEndGame = GameSetting::isPauseGame = false;
}

// A robot's check-up verdict that orders a lab test marks the patient's bed with the tube, as the
// counter's does.
TEST_F(TreatmentTest, ARobotCheckupOrderingALabTestPutsTheTubeOnTheBed) {
    SetFlow({});
    Build(BenchHospital::Small());
    StartLevel();
    // A patient's id_Bed is an index into this list, which may have empty places, so the first
    // filled one is looked up and its index used below.
    auto& beds = game::DevicesController::Instance()->_Devices_Bed;
    int index = 0;
    while (index < static_cast<int>(beds.size()) && !beds[index]) ++index;
    ASSERT_LT(index, static_cast<int>(beds.size()));
    auto* bed = beds[index]->GetComponent<game::DevicesBed>();
    engine::GameObject* tube = engine::GameObject::Create("Tube", bed->gameObject());
    // Starts hidden, so that finding it active afterwards proves that the verdict switched it on.
    tube->SetActive(false);
    bed->_testTube = tube;
    engine::GameObject* object = engine::GameObject::Create("Patient", hospital.Get());
    auto* cus = object->AddComponent<CusObject>();
    auto* bubble = engine::GameObject::Create("Bubble", object)->AddComponent<game::CusOrder>();
    bubble->_cus = cus;
    cus->_CusOrder = bubble;
    cus->isNotSick = true;
    cus->id_Sick = 2;
    cus->id_Bed = index;
    GameSetting::List_ID_OrderCheckUp = {10};
    std::vector<int> verdicts{1};
    EXPECT_EQ(bubble->RobotCheckUp(false, verdicts), 1);
    EXPECT_EQ(cus->Lst_OrderCheck, std::vector<int>{10});
    EXPECT_TRUE(tube->activeSelf());
    GameSetting::List_ID_OrderCheckUp.clear();
}

}  // namespace
