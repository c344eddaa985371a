/*
 * Checks the machines that take a patient from the bed: the ECG, two imaging machines and one that
 * waits for a tool. One group of tests puts a patient on a machine directly and follows the work,
 * the payment and the release. The second group sends the patient from its bed by tapping the
 * order bubble, which adds the glide to the machine and the suggestion shown when the machine is
 * taken. The last test checks, without a level, how a machine animation is fitted to the work
 * time.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/io/Json.h"
#include "game/core/EventManager.h"
#include "game/core/GameConfigManager.h"
#include "game/devices/DevicesAnOrder.h"
#include "game/devices/DevicesCDFI.h"
#include "game/devices/DevicesECG.h"
#include "game/devices/MachineAnimation.h"
#include "game/patients/CusController.h"
#include "game/patients/CusObject.h"
#include "game/patients/CusOrder.h"
#include "tests/support/LevelBench.h"

namespace {

using game::CusObject;
using game::GameSetting;
using testsupport::BenchHospital;

// Work time in seconds shared by the four machines; most run lengths below are built from it.
constexpr float kWorkTime = 4;

// Builds a level with the four machines and one live patient. Tests set cus and the machine's _cus
// themselves, so no walking is needed before the work starts.
class ScanMachines : public testsupport::LevelBench {
protected:
    void SetUp() override {
        LevelBench::SetUp();
        SetPlayerLevel(60);
        LevelFlow flow;
        flow.ways = {1};
        flow.timeInit = 1000;
        SetFlow(flow);
        BenchHospital spec = BenchHospital::Small();
        for (auto& d : spec.devices)
            if (d.id == 2) d.type = "DevicesCDFI";
        // The third value matches the order number a machine answers to: device 29 takes order 18
        // and device 30 takes order 23, so device id and order differ for those two.
        spec.devices.push_back({11, "DevicesECG", 11, 1, 1, "2", 0, {2, 4, 0}});
        spec.devices.push_back({29, "DevicesCDFI", 18, 1, 2, "2", 0, {4, 4, 0}});
        spec.devices.push_back({30, "DevicesAnOrder", 23, 1, 3, "2", 0, {6, 4, 0}});
        Build(spec);
        // Saved defaults are written at the first read: the time the level reads is the saved one.
        GameSetting::DeviceSpeed[1] = kWorkTime;
        game::GameData::SetSpeed(GameSetting::DeviceID[1], kWorkTime);
        for (int id : {2, 11, 29, 30}) {
            ASSERT_GE(game::GameData::OnGetLevel(), device(id)->LevelUnlock) << id;
            // Loaded again after both writes above, so that the machines take over the 4 s.
            device(id)->LoadInfo();
        }
        // Both machines are of the class DevicesCDFI, so they are told apart by this number.
        imaging(2)->IDDevicesNoOrder = 2;
        imaging(29)->IDDevicesNoOrder = 29;
        StartLevel();
        RunFor(1.1f);
        ASSERT_FALSE(patients().LiveCus().empty());
        cus = patients().LiveCus().front();
        // The sickness number shows up in the ECG's values: id_Stick is 3 and the result is 110 +
        // 3 = 113.
        cus->id_Sick = 3;
    }
    game::DevicesECG* ecg() const { return dynamic_cast<game::DevicesECG*>(device(11)); }
    // Gives null when the device is of another class; SendingPatients relies on this to pick out
    // the imaging machines.
    game::DevicesCDFI* imaging(int id) const { return dynamic_cast<game::DevicesCDFI*>(device(id)); }
    game::DevicesAnOrder* orderMachine() const { return dynamic_cast<game::DevicesAnOrder*>(device(30)); }

    CusObject* cus = nullptr;
};

TEST_F(ScanMachines, EcgResultStaysOnTheMachineUntilServedAtTheBed) {
    game::DevicesECG& machine = *ecg();
    *cus->Lst_IdOrder = {113};
    // The patient has to be on the machine before the start, since the result and the later
    // reaction belong to it.
    machine._cus = cus;
    machine.StartDevicesECG();
    EXPECT_TRUE(machine._isReady);
    EXPECT_EQ(machine.id_Stick, 3);
    RunFor(kWorkTime + 0.1f);
    EXPECT_TRUE(machine._isFinish);
    EXPECT_EQ(machine.id_Medicine, 113);
    EXPECT_EQ(CountSound("Sound_ECG_end"), 1);
    // Brings the time to 4.7 s, past the reaction due half a second after the finish at 4 s.
    RunFor(0.6f);
    EXPECT_EQ(cus->currentAnim, "idlehappy") << "the patient is told half a second later";

    // Taking the result clears _isFinish but does not free the machine. It stays occupied until
    // the patient is served, so another patient cannot be put on it in between.
    machine.NurseTakeDevicesECG();
    EXPECT_FALSE(machine._isFinish);
    EXPECT_TRUE(machine._isNurseTake);
    RunFor(2);
    EXPECT_TRUE(machine._isReady) << "occupied while the result is on the tray";
    EXPECT_TRUE(machine._isNurseTake);

    // The serve at the bed releases the machine: both flags drop and id_Medicine goes back to 0.
    cus->ServeECGFinish();
    EXPECT_FALSE(machine._isReady);
    EXPECT_FALSE(machine._isNurseTake);
    EXPECT_EQ(machine.id_Medicine, 0);
}

TEST_F(ScanMachines, ImagingReturnsThePatientWithItsOwnMachinesCoins) {
    for (int id : {2, 29}) {
        SCOPED_TRACE(id);
        game::DevicesCDFI& machine = *imaging(id);
        // Different amounts, 20 for device 2 and 290 for device 29, show which machine paid.
        machine._Revenue = 10 * id;
        *cus->Lst_IdOrder = {id == 2 ? 2 : 18, 5};
        const int coins = cus->_CountCoinCus;
        machine._cus = cus;
        machine.StartDevicesCDFI();
        // Stops 0.2 s short of the work time; the next run ends 0.2 s after it, so the release
        // must fall between the two checks.
        RunFor(kWorkTime - 0.2f);
        EXPECT_TRUE(machine._isReady);
        RunFor(0.4f);
        EXPECT_FALSE(machine._isReady);
        EXPECT_EQ(cus->_CountCoinCus - coins, 10 * id);
        EXPECT_EQ(*cus->Lst_IdOrder, std::vector<int>{5}) << "the machine order is served";
    }
}

TEST_F(ScanMachines, HoldFlagKeepsAFinishedScanUntilCleared) {
    game::DevicesCDFI& machine = *imaging(2);
    *cus->Lst_IdOrder = {2};
    machine._cus = cus;
    // While this flag is set the scan may run past its work time without letting the patient go;
    // clearing it releases the patient within 0.1 s.
    machine.isCheckUp = true;
    machine.StartDevicesCDFI();
    RunFor(kWorkTime + 1);
    EXPECT_TRUE(machine._isReady);
    machine.isCheckUp = false;
    RunFor(0.1f);
    EXPECT_FALSE(machine._isReady);
}

TEST_F(ScanMachines, OrderMachineWaitsForTheToolThenWorks) {
    game::DevicesAnOrder& machine = *orderMachine();
    // Row 3 is the one device 30 was built with; row 2 is added on top, so a change to either row
    // changes what this machine pays.
    const int ownRow = GameSetting::RevenueCoin[3], secondRow = GameSetting::RevenueCoin[2];
    EXPECT_EQ(machine._Revenue, ownRow + secondRow) << "its own revenue row plus row 2";
    *cus->Lst_IdOrder = {23};
    machine._cus = cus;
    machine.StartDevicesOrder();
    EXPECT_TRUE(machine._isNurseTake);
    // Three work times pass while the machine waits, and _time must still be 0: waiting is not
    // counted as work.
    RunFor(kWorkTime * 3);
    EXPECT_TRUE(machine._isNurseTake) << "nothing happens without item 4";
    EXPECT_FLOAT_EQ(machine._time, 0);
    const int coins = cus->_CountCoinCus;
    // Stands for the tool arriving. The wait turns into work here, and the full 4 s run from this
    // point.
    machine.StartDevices();
    EXPECT_FALSE(machine._isNurseTake);
    EXPECT_TRUE(machine._isReady);
    RunFor(kWorkTime + 0.1f);
    EXPECT_FALSE(machine._isReady);
    EXPECT_EQ(cus->_CountCoinCus - coins, machine._Revenue);
    EXPECT_TRUE(cus->Lst_IdOrder->empty());
}

TEST_F(ScanMachines, RobotServiceSendsAWaitingOrderMachinePatientBack) {
    // Set for this test alone and put back to 1 at the end. The checks are EXPECTs, which do not
    // return early, so that last step is reached even when one fails.
    SetHospital(6);
    game::DevicesAnOrder& machine = *orderMachine();
    *cus->Lst_IdOrder = {23};
    machine._cus = cus;
    machine.StartDevicesOrder();
    const int coins = cus->_CountCoinCus;
    // The waiting patient is paid for and sent back inside this call; no tool and no work time are
    // needed.
    registry().LoadUseBootRobotServiceStart();
    EXPECT_FALSE(machine._isNurseTake);
    EXPECT_EQ(cus->_CountCoinCus - coins, machine._Revenue);
    SetHospital(1);
}

TEST_F(ScanMachines, SuperMachineTimesLetThePatientArriveFirst) {
    // The delays are set before the event, because the boosted times are computed from them when
    // it is raised: 1.5 + 0.1 = 1.6, 0.8 + 0.2 = 1.0 and 1.2 + 0.2 = 1.4. A work time of 0 would
    // end the scan before the patient got there.
    ecg()->timeDeLay = 1.5f;
    imaging(2)->timeDelayMove = 0.8f;
    orderMachine()->timeDelayMove = 1.2f;
    GameSetting::isUsingSuperMachine = true;
    game::EventManager::RaiseOnUsingBoostSuperMachineEvent();
    EXPECT_FLOAT_EQ(ecg()->_wordTime, 1.6f);
    EXPECT_FLOAT_EQ(imaging(2)->_wordTime, 1.0f);
    EXPECT_FLOAT_EQ(orderMachine()->_wordTime, 1.4f);
    GameSetting::isUsingSuperMachine = false;
    // The same event ends the boost: with the flag off the machines go back to the 4 s.
    game::EventManager::RaiseOnUsingBoostSuperMachineEvent();
    for (int id : {11, 2, 30}) EXPECT_FLOAT_EQ(device(id)->_wordTime, kWorkTime) << id;
}

// Sending a bed patient by its first order: start point two units from the machine point.
class SendingPatients : public ScanMachines {
protected:
    void SetUp() override {
        ScanMachines::SetUp();
        // Waits at most 5 s for the patient to start waiting; the tap then puts it on a bed, where
        // orders can be given.
        for (float t = 0; t < 5 && !cus->isStartCusTimeWait; t += testsupport::kFrame) Frame();
        Tap(cus->gameObject());
        ASSERT_TRUE(cus->isSleep) << "the patient lies on a bed";
        for (int id : {2, 11, 29, 30}) {
            engine::GameObject* root = device(id)->gameObject();
            engine::GameObject* start = engine::GameObject::Create("Start", root);
            engine::GameObject* at = engine::GameObject::Create("At", root);
            at->transform().SetLocalPosition({2, 0, 0});
            // The cast gives null for 11 and 30, so the whole comma chain applies to the imaging
            // machines alone.
            if (auto* m = imaging(id)) m->_PointCusStart = start, m->_PointCus = at, m->timeDelayMove = 0.5f;
            // Two units at a speed of 4 take 0.5 s, and the delay adds 0.6 s; the placing test
            // waits for this sum.
            if (id == 11)
                ecg()->_PointCusStart = start, ecg()->_PointCus = at, ecg()->timeMove = 4,
                ecg()->timeDeLay = 0.6f;
            if (id == 30)
                orderMachine()->_PointCusStart = start, orderMachine()->_PointCus = at,
                orderMachine()->timeDelayMove = 0.5f;
        }
        // Starts hidden, so a suggestion that becomes active must come from a tap on the bubble.
        suggestion = engine::GameObject::Create("Suggest", cus->gameObject());
        suggestion->SetActive(false);
        bubble()._ShowOBJ = suggestion;
        // The bubble shows while an order is open.
        bubble().gameObject()->SetActive(true);
        game::GameConfigManager::Instance()->tableGameConfig.Time_AutoTut_Show_bubble = 2;
    }
    game::CusOrder& bubble() const { return *cus->_CusOrder; }
    // The order opens (its bubble shows) and the player taps it.
    void Send(std::vector<int> order) {
        *cus->Lst_IdOrder = std::move(order);
        bubble().gameObject()->SetActive(true);
        bubble().ClickOderDevices();
    }
    engine::Handle<engine::GameObject> suggestion;
};

TEST_F(SendingPatients, EachMachineOrderGoesToItsMachine) {
    struct Case {
        int order, device;
    };
    for (const Case& c : {Case{2, 2}, Case{18, 29}}) {
        SCOPED_TRACE(c.order);
        Send({c.order});
        // The glide takes 0.5 s: at 0.3 s the machine is still free, and after 0.2 s more it has
        // started.
        RunFor(0.3f);
        EXPECT_FALSE(imaging(c.device)->_isReady) << "still gliding";
        RunFor(0.2f);
        EXPECT_TRUE(imaging(c.device)->_isReady);
        EXPECT_EQ(imaging(c.device)->_cus.Get(), cus);
        // Lets the scan finish and the patient return, so the next case starts from the bed again.
        RunFor(kWorkTime + 1);
        EXPECT_FALSE(imaging(c.device)->_isReady);
    }
}

TEST_F(SendingPatients, BusyEcgShowsTheSuggestionAfterItsDelay) {
    // Makes the ECG busy without a patient, so the one who taps is not the one on the machine.
    ecg()->StartDevicesECG();
    Send({11});
    // The suggestion is due after the ECG's 0.6 s delay: absent at 0.5 s, shown at 0.7 s, and
    // hidden again at 2.7 s after its 2 s on screen.
    RunFor(0.5f);
    EXPECT_FALSE(suggestion->activeSelf());
    RunFor(0.2f);
    EXPECT_TRUE(suggestion->activeSelf());
    RunFor(2);
    EXPECT_FALSE(suggestion->activeSelf()) << "hidden after the configured time";
}

TEST_F(SendingPatients, FreeEcgTakesThePatientAtOnceAndPlacesItAfterItsDelay) {
    Send({11});
    EXPECT_TRUE(ecg()->_isReady) << "the ECG starts at the sending";
    EXPECT_EQ(ecg()->_cus.Get(), cus);
    EXPECT_EQ(cus->Lst_IdOrder->front(), 113) << "the bed turns the order into the result the nurse brings";
    RunFor(0.5f + 0.6f + 0.1f);
    EXPECT_EQ(cus->transform().parent(), &ecg()->_PointCus->transform());
    EXPECT_EQ(cus->currentAnim, "order");
    // With its result the patient goes back to its bed, and back where every patient lives.
    cus->ServeECGFinish();
    EXPECT_EQ(cus->transform().parent(), &patients().transform());
}

TEST_F(SendingPatients, APatientOnTheMachineGetsNoSuggestionAndTheWaitingOrderMachineIsTaken) {
    Send({2});
    // Past the 0.5 s glide but well before the scan ends, so the patient is still on the machine
    // when the bubble is tapped again.
    RunFor(1.2f);
    ASSERT_TRUE(imaging(2)->_isReady);
    bubble().ClickOderDevices();
    RunFor(0.1f);
    EXPECT_FALSE(suggestion->activeSelf()) << "the patient is the one on the machine";

    // Waiting for the tool sets _isNurseTake but not _isReady, and that alone has to be enough for
    // the machine to count as taken.
    orderMachine()->StartDevicesOrder();
    ASSERT_TRUE(orderMachine()->_isNurseTake);
    ASSERT_FALSE(orderMachine()->_isReady);
    *cus->Lst_IdOrder = {23};
    bubble().ClickOderDevices();
    RunFor(0.1f);
    EXPECT_TRUE(suggestion->activeSelf());
    EXPECT_EQ(CountSound("Sound_SuggestSound"), 1);
    bubble().ClickOderDevices();
    RunFor(0.1f);
    EXPECT_EQ(CountSound("Sound_SuggestSound"), 1) << "no second suggestion while one shows";
}

TEST(MachineAnimation, StretchesTheActionToTheWorkTimeAndEndsAtOnceAtZero) {
    // Objects live in a shared world; it is cleared before and after, since no fixture does it for
    // this test.
    engine::World::Reset();
    auto* skeleton = engine::GameObject::Create("Machine")->AddComponent<engine::SkeletonAnimation>();
    // The action lasts 2 s, the length from which the expected time scales follow.
    auto data = engine::SkeletonData::FromJson(engine::Json::parse(R"({"animations": {"Lv3_action": 2}})"));
    ASSERT_TRUE(data);
    skeleton->SetSkeletonData(std::make_shared<const engine::SkeletonData>(std::move(*data)));
    skeleton->Initialize(true);
    struct Case {
        float workTime, scale;
        bool completeAtOnce;
    };
    // For 6 s of work the 2 s action is slowed to 2 / 6. For 1 s it is not sped up but keeps scale
    // 1, and for 0 it also keeps scale 1 but counts as complete at once.
    for (const Case& c : {Case{6, 2.f / 6, false}, Case{1, 1, false}, Case{0, 1, true}}) {
        SCOPED_TRACE(c.workTime);
        game::PlayForWorkTime(skeleton, 0, "Lv3_action", false, c.workTime);
        engine::TrackEntry* entry = skeleton->state()->GetCurrent(0);
        ASSERT_NE(entry, nullptr);
        EXPECT_FLOAT_EQ(entry->timeScale, c.scale);
        EXPECT_EQ(entry->isComplete(), c.completeAtOnce);
    }
    engine::World::Reset();
}

}  // namespace
