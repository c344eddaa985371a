// The nurse at the desks and counters of a running level: the record desk that holds her while she
// types, the lab and evaluation counters she carries tubes to and results from, and the sterilizer
// machines served in the order they were tapped.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/devices/DevicesCounterTest.h"
#include "game/devices/DevicesEvaluateTest.h"
#include "game/devices/DevicesMedicalRecord.h"
#include "game/devices/DevicesSterilizer.h"
#include "game/devices/SterilizationArea.h"
#include "game/level/GameController.h"
#include "game/patients/CusOrder.h"
#include "tests/support/NurseLevelBench.h"

namespace {

using game::CusObject;
using game::GameSetting;
using testsupport::BenchHospital;
using testsupport::kFrame;

// Sets the player level for the desk, counter and sterilizer tests and can add a device to a
// hospital that is already built. The tests place the nurse with ArriveAt, then let time run and
// compare the tray with the lists kept by the device. Much of the work finishes a moment after
// arrival, so the waits between the checks are part of what is tested.
class NurseCounters : public testsupport::NurseLevelBench {
protected:
    void SetUp() override {
        NurseLevelBench::SetUp();
        SetPlayerLevel(60);
    }

    // A device of kind K added to the built hospital under `id`, with its stop point, loaded.
    template <class K>
    K* AddDevice(int id, engine::Vec3 at) {
        engine::GameObject* object =
            engine::GameObject::Create(BenchHospital::DeviceName(id), hospital.Get());
        object->transform().SetPosition(at);
        engine::GameObject* point = engine::GameObject::Create("Point", object);
        // The stop point lies half a unit below the device: a device at y 4 gets its stop at y
        // 3.5.
        point->transform().SetPosition({at.x, at.y - 0.5f, 0});
        auto* device = object->AddComponent<K>();
        device->Id_Devices = id;
        device->_PointDevices = point;
        // Both registry lists are indexed by device id, so the device and its stop point must go
        // into the same slot.
        registry()._Devices_All[static_cast<std::size_t>(id)] = device;
        registry()._ListPointDevices[static_cast<std::size_t>(id)] = point;
        // LoadInfo comes last, when the id, the stop point and the registry entries are all in
        // place.
        device->LoadInfo();
        return device;
    }
};

// --- Record desk ---

TEST_F(NurseCounters, RecordDeskHoldsHerWhileTypingThenHandsTheRecordOver) {
    struct Case {
        int hospital;
        const char* typingPose;
    };
    // The two hospitals differ only in the pose she types in; the timing and the records are the
    // same.
    for (const Case c : {Case{1, "clean"}, Case{3, "clean2"}}) {
        SCOPED_TRACE(c.hospital);
        Clean();
        SetUp();
        SetPlayerLevel(1000);
        BenchHospital spec = BenchHospital::Small();
        spec.devices.push_back({7, "DevicesMedicalRecord", 7, 0, 0, "1", 0, {-4, 4, 0}});
        Build(spec, c.hospital);
        StartLevel();
        AddNurse();
        auto* desk = dynamic_cast<game::DevicesMedicalRecord*>(device(7));
        // This is an ASSERT because the lines below dereference the desk.
        ASSERT_TRUE(desk && desk->isUnlock);
        // The typing time brackets the checks below: after 2.3 seconds she is still held, after
        // 2.6 she is free.
        desk->_wordTime = 2;
        // Request 3 is loaded as the current one and request 1 waits behind it. The records come
        // out as 73 and then 71, in the order of the requests.
        desk->AddOrder(3);
        desk->LoadOrder();
        desk->AddOrder(1);
        tray() = {0, 0};

        ArriveAt(7);
        // The record is on the tray as soon as she arrives. The typing only delays her release,
        // not the handover to the tray.
        EXPECT_EQ(tray(), (std::vector<int>{73, 0}));
        EXPECT_EQ(pose(), c.typingPose);
        EXPECT_TRUE(desk->_isReady);
        RunFor(2.3f);
        EXPECT_TRUE(nurse->isNurseBusy) << "held until the desk hands the record over";
        EXPECT_FALSE(nurse->isNurseReady);
        RunFor(0.3f);
        EXPECT_FALSE(nurse->isNurseBusy);
        EXPECT_TRUE(nurse->isNurseReady);
        EXPECT_EQ(pose(), "idle");
        // The next request is the next record she takes.
        ArriveAt(7);
        EXPECT_EQ(tray(), (std::vector<int>{73, 71}));
    }
}

TEST_F(NurseCounters, RecordDeskWithoutARequestOrRoomOnTheTrayFails) {
    BenchHospital spec = BenchHospital::Small();
    spec.devices.push_back({7, "DevicesMedicalRecord", 7, 0, 0, "1", 0, {-4, 4, 0}});
    Build(spec);
    StartLevel();
    AddNurse();
    auto* desk = dynamic_cast<game::DevicesMedicalRecord*>(device(7));
    struct Case {
        bool request;
        std::vector<int> tray;
        int notice;
        bool suggestion;
    };
    // The case without a request must run first: the second case adds one, and it stays at the
    // desk after the failed visit. An idle desk gives a suggestion, while a full tray gives notice
    // 3.
    for (const Case& c : {Case{false, {0}, 0, true}, Case{true, {5}, 3, false}}) {
        SCOPED_TRACE(c.request);
        if (c.request) {
            desk->AddOrder(2);
            desk->LoadOrder();
        }
        tray() = c.tray;
        ClearHints();
        ArriveAt(7);
        EXPECT_EQ(pose(), "OhNo");
        EXPECT_EQ(tray(), c.tray);
        EXPECT_EQ(Notice(), c.notice);
        EXPECT_EQ(Suggesting(), c.suggestion);
        EXPECT_EQ(desk->_isWork, c.request) << "the request stays";
        EXPECT_FALSE(desk->_isReady);
        RunFor(1.5f);
        EXPECT_TRUE(nurse->isNurseReady);
    }
}

// --- Lab and evaluation counters ---

class NurseTubes : public NurseCounters {
protected:
    // A patient on bed 1 with its doctor and the nurse of the level; the lab and the evaluation
    // counter work for about a second.
    CusObject* PatientOnBed() {
        // The patient is brought to the doctor's order through the level's own steps: doctors, a
        // waiting patient, a tap, and the click on the order.
        HireDoctors({1, 2});
        CusObject* cus = OneWaitingPatient();
        Tap(cus->gameObject());
        RunFor(0.2f);
        cus->_CusOrder->ClickOderDoctor();
        // The ten-second limit turns a patient who never gets checked into a failed expectation
        // instead of an endless loop.
        for (float t = 0; t < 10 && !cus->isCheckOrder; t += kFrame) Frame();
        EXPECT_TRUE(cus->isCheckOrder);
        GameSetting::DeviceSpeed[1] = 1;
        game::TubeCounter* counters[] = {AddDevice<game::DevicesCounterTest>(10, {2, 4, 0}),
                                         AddDevice<game::DevicesEvaluateTest>(31, {4, 4, 0})};
        // AddDevice already called LoadInfo, but before the table id was set. It has to run again
        // so that the counters load with that id.
        for (game::TubeCounter* counter : counters) {
            counter->_ID_TableDevices = 1;
            counter->LoadInfo();
        }
        AddNurse();
        return cus;
    }
    game::DevicesCounterTest& lab() const { return *dynamic_cast<game::DevicesCounterTest*>(device(10)); }
    game::DevicesEvaluateTest& evaluation() const {
        return *dynamic_cast<game::DevicesEvaluateTest*>(device(31));
    }
    // Steps frames until the counter stops working, for at most 20 seconds. The function returns
    // void because ASSERT macros need that, and a failure there leaves only this helper, not the
    // calling test.
    static void RunBatch(game::TubeCounter& counter) {
        for (float t = 0; t < 20 && counter._isWork; t += kFrame) Frame();
        ASSERT_FALSE(counter._isWork);
    }
};

// Follows one order through its numbers: 25 at the bed becomes tube 250, the lab turns it into
// 251, the evaluation counter into 351, and 351 is what the patient finally takes.
TEST_F(NurseTubes, TubeGoesFromTheBedThroughBothCountersAndItsResultBack) {
    CusObject* cus = PatientOnBed();
    cus->id_Sick = 1;
    *cus->Lst_IdOrder = {25};
    device(31)->_Revenue = 11;
    tray() = {0, 0};

    // One visit to the bed changes three places: the tube goes on the tray, the patient now waits
    // for 351, and the lab is told to expect 251.
    ArriveAt(15);
    EXPECT_EQ(tray(), (std::vector<int>{250, 0}));
    EXPECT_EQ(*cus->Lst_IdOrder, (std::vector<int>{351}));
    EXPECT_EQ(lab().Lst_IdOrder, (std::vector<int>{251}));
    RunFor(0.5f);

    ArriveAt(10);
    RunFor(0.15f);
    EXPECT_EQ(tray(), (std::vector<int>{0, 0}));
    EXPECT_TRUE(lab()._isWork);
    RunBatch(lab());
    EXPECT_EQ(lab().Lst_IDMedicine, (std::vector<int>{251}));
    // The lab announces its result to the evaluation counter as soon as the batch ends, before the
    // nurse has carried anything there.
    EXPECT_EQ(evaluation().Lst_IdOrder, (std::vector<int>{251}));

    ArriveAt(10);
    RunFor(0.15f);
    EXPECT_EQ(tray(), (std::vector<int>{251, 0}));
    // The result reaches the tray first and leaves the lab's list a little later, so the list is
    // checked after a further wait.
    RunFor(0.3f);
    EXPECT_TRUE(lab().Lst_IDMedicine.empty());

    ArriveAt(31);
    RunFor(0.15f);
    EXPECT_EQ(tray(), (std::vector<int>{0, 0}));
    // The evaluation counter keeps two lists: Lst_IdOrder holds what the lab announced,
    // Lst_IdOrderNurse the tubes she has really put down.
    EXPECT_EQ(evaluation().Lst_IdOrderNurse, (std::vector<int>{251}));
    RunBatch(evaluation());
    EXPECT_EQ(evaluation().Lst_IDMedicine, (std::vector<int>{351}));
    EXPECT_TRUE(evaluation().Lst_IdOrder.empty()) << "the announcement goes once its tube is worked";

    ArriveAt(31);
    RunFor(0.5f);
    EXPECT_EQ(tray(), (std::vector<int>{351, 0}));

    // The payment is measured as a difference, so coins the patient already holds do not matter.
    // The 11 is the revenue set on the evaluation counter above.
    const int coins = cus->_CountCoinCus;
    ArriveAt(15);
    EXPECT_EQ(tray(), (std::vector<int>{0, 0}));
    EXPECT_TRUE(cus->Lst_IdOrder->empty());
    EXPECT_EQ(cus->_CountCoinCus - coins, 11);
}

TEST_F(NurseTubes, CounterVisitsThatCannotDoEverything) {
    PatientOnBed();
    struct Case {
        const char* name;
        int id;
        bool working;
        std::vector<int> queued, finished, tray, trayAfter, finishedAfter;
        bool fails;
        int notice;
        bool suggestion;
    };
    const std::vector<int> five{101, 102, 103, 104, 105};
    // In "drop, then pick" the tray goes from {100, 250, 5} to {0, 0, 5} and then to {101, 252,
    // 5}; item 5 is not a tube and keeps its slot. A working lab neither takes the tube nor gives
    // out its result.
    const Case cases[] = {
        {"working lab", 10, true, {}, {101}, {100, 0}, {100, 0}, {101}, true, 0, false},
        {"nothing to do at the lab", 10, false, {}, {}, {5, 0}, {5, 0}, {}, true, 0, true},
        {"nothing to do at the evaluation", 31, false, {}, {}, {5, 0}, {5, 0}, {}, true, 3, true},
        {"result into the free slot", 10, false, {}, {101}, {5, 0}, {5, 101}, {}, false, 0, false},
        {"no room for the result", 10, false, {}, {101}, {5, 9}, {5, 9}, {101}, true, 0, false},
        // Both tubes go down, then the finished results fill the freed slots.
        {"drop, then pick", 10, false, {}, {101, 252}, {100, 250, 5}, {101, 252, 5}, {}, false, 0, false},
        // A counter already holding more than four tubes still takes hers.
        {"full lab", 10, false, five, {}, {100, 0}, {0, 0}, {}, false, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The two counters are different classes, so one side is cast to the shared base to give
        // the conditional a common type.
        game::TubeCounter& counter = c.id == 10 ? static_cast<game::TubeCounter&>(lab()) : evaluation();
        // The case's state is written after LoadInfo, so that loading cannot replace it.
        counter.LoadInfo();
        counter._isWork = c.working;
        counter.Lst_IdOrder = c.queued;
        counter.Lst_IDMedicine = c.finished;
        tray() = c.tray;
        ClearHints();
        ArriveAt(c.id);
        RunFor(0.15f);
        EXPECT_EQ(tray(), c.trayAfter);
        // Only the failure pose is compared, since a successful visit may leave her in another
        // one; the message prints which.
        EXPECT_EQ(pose() == "OhNo", c.fails) << pose();
        EXPECT_EQ(Notice(), c.notice);
        EXPECT_EQ(Suggesting(), c.suggestion);
        RunFor(0.3f);
        EXPECT_EQ(counter.Lst_IDMedicine, c.finishedAfter) << "each result taken leaves the counter";
        RunFor(1.2f);
        EXPECT_TRUE(nurse->isNurseReady);
        EXPECT_FALSE(nurse->isNurseBusy);
    }
}

// --- Sterilizers ---

class NurseSterilizers : public NurseCounters {
protected:
    // The sterilization area with two machines at area level 2, the tool stations 4, 24 and 9 and the
    // nurse; the machines work for `workTime` seconds; the level plays.
    void BuildArea(int hospitalId, float workTime = 1) {
        // The rank is stored before the hospital is instantiated. For hospital 3 the key reads
        // RankDeviceItem36.
        game::DataManager::GetInstance()
            ->GetDataHospital(hospitalId)
            .SetFloat("RankDeviceItem" + std::to_string(hospitalId) + "6", 2);
        BenchHospital spec;
        spec.waitingArea = spec.doctors = false;
        spec.devices = {{4, "DevicesnNone", 4, 0, 0, "", 0, {-4, 0, 0}},
                        {24, "DevicesnNone", 13, 0, 0, "", 0, {-2, 0, 0}},
                        {9, "DevicesnNone", 9, 0, 0, "", 0, {0, 0, 0}}};
        // The bench's device rows cannot describe the area with its two machines, so the template
        // is extended as JSON before it is instantiated.
        engine::Json tpl = spec.ToTemplate();
        for (auto& child : tpl["children"])
            if (child["name"] == "Registry") {
                // Both machines carry device id 8, so the registry has one slot and one stop point
                // for the pair. Which machine a visit serves comes from the area's IDMachines
                // list, not from the registry.
                child["components"][0]["_Devices_All"][8] = "Area/May1";
                child["components"][0]["_ListPointDevices"][8] = "Area/Stop";
            }
        auto machine = [](const std::string& name, int number) {
            return engine::Json{
                {"name", name},
                {"components",
                 {{{"type", "DevicesSterilizer"}, {"Id_Devices", 8}, {"IDMachines", number}, {"_Name", "6"}},
                  {{"type", "BoxCollider2D"}, {"size", {1, 1}}}}}};
        };
        auto point = [](const std::string& name, float x, float y) {
            return engine::Json{{"name", name}, {"position", {x, y, 0}}};
        };
        tpl["children"].push_back({{"name", "Area"},
                                   {"components",
                                    {{{"type", "SterilizationArea"},
                                      {"_may1", "Area/May1"},
                                      {"_may2", "Area/May2"},
                                      {"pointMachines", {"Area/P0", "Area/P1", "Area/P2"}}}}},
                                   {"children",
                                    {machine("May1", 1), machine("May2", 2), point("P0", 0, 3),
                                     point("P1", -2, 3), point("P2", 2, 3), point("Stop", 0, 2)}}});
        // This fixture does not go through Build, so it loads the tables and adds the driver
        // itself before instantiating the template.
        LoadHospitalTables(hospitalId);
        BenchHospital::AddDriver(tpl);
        hospital = engine::Templates::FromJson(tpl, "SterilizerHospital")->Instantiate();
        Frame();
        for (int n : {1, 2}) may(n)._wordTime = workTime;
        GameSetting::isPlayGame = true;
        RingPoints({4, 24, 9});
    }
    game::SterilizationArea& area() const { return *game::SterilizationArea::Instance(); }
    // Any number other than 1 gives the second machine.
    game::DevicesSterilizer& may(int n) const { return n == 1 ? *area()._may1.Get() : *area()._may2.Get(); }
};

TEST_F(NurseSterilizers, TapsOnTwoTwoOneAreServedAtThoseMachinesInThatOrder) {
    BuildArea(3);
    ASSERT_TRUE(may(2).gameObject()->activeSelf());
    Tap(may(2).gameObject());
    Tap(may(2).gameObject());
    Tap(may(1).gameObject());
    // Every tap adds an entry, even a second one on the same machine. The list is checked before
    // the nurse joins, so no visit has used any of it yet.
    ASSERT_EQ(area().IDMachines, (std::vector<int>{2, 2, 1}));
    AddNurse();
    tray() = {9, 4, 13};

    // Machine 2 is empty: the first tool on the tray goes in.
    ArriveAt(8);
    EXPECT_EQ(pose(), "WalkUp");
    EXPECT_EQ(tray(), (std::vector<int>{0, 4, 13}));
    EXPECT_EQ(may(2).ID_ItemIn, 9);
    EXPECT_EQ(area().IDMachines, (std::vector<int>{2, 1}));
    // The machine works for one second, so after 1.5 seconds the 9 that went in has come out as
    // 14.
    RunFor(1.5f);
    ASSERT_EQ(may(2).ID_ItemFinish, 14);

    // Machine 2 again: the next tool goes in and the sterilized clamp comes out in the same visit.
    ArriveAt(8);
    // The first tool left is the 4 in the middle slot, which goes into the machine. The finished
    // 14 then takes the first free slot, giving {14, 0, 13}.
    EXPECT_EQ(tray(), (std::vector<int>{14, 0, 13}));
    EXPECT_EQ(may(2).ID_ItemIn, 4);
    EXPECT_EQ(may(2)._Min, 0);
    RunFor(0.5f);

    ArriveAt(8);
    // The sterilized 14 is passed over, although it comes first on the tray, and 13 goes into
    // machine 1.
    EXPECT_EQ(tray(), (std::vector<int>{14, 0, 0}));
    EXPECT_EQ(may(1).ID_ItemIn, 13);
    EXPECT_TRUE(area().IDMachines.empty());
    RunFor(0.5f);
    EXPECT_TRUE(nurse->isNurseReady);
}

TEST_F(NurseSterilizers, VisitsThatCannotActFailWithTheirHints) {
    struct Case {
        const char* name;
        int hospital;
        bool working, finished, station24Locked;
        std::vector<int> tray, trayAfter, rings;
        int notice;
        bool suggestion;
    };
    const Case cases[] = {
        {"no tool", 3, false, false, false, {5, 0}, {5, 0}, {4, 24, 9}, 0, false},
        {"no tool, station 24 locked", 5, false, false, true, {5, 0}, {5, 0}, {4, 9}, 0, false},
        // Hospital 6's machines take no gloves.
        {"gloves in hospital 6", 6, false, false, false, {4}, {4}, {24, 9}, 0, false},
        {"machine working", 3, true, false, false, {9}, {9}, {}, 0, true},
        {"finished item, full tray without a tool", 3, false, true, false, {5, 5}, {5, 5}, {}, 3, false},
    };
    // The hospital changes from case to case, so the whole world is rebuilt each time.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Clean();
        SetUp();
        BuildArea(c.hospital);
        // All stations are unlocked by hand first, so that only the case's own flag decides
        // whether station 24 is locked. A locked station does not ring.
        for (int station : {4, 24, 9}) device(station)->isUnlock = true;
        device(24)->isUnlock = !c.station24Locked;
        // The working and the finished case start the same way. Only the wait of 1.2 seconds,
        // longer than the one second of work, separates them.
        if (c.working || c.finished) may(1).SetSterilizer(9);
        if (c.finished) RunFor(1.2f);
        // The list is filled directly instead of by a tap. The failed visit still removes the
        // entry, as the last check on it shows.
        area().IDMachines = {1};
        AddNurse();
        tray() = c.tray;
        ClearHints();
        ArriveAt(8);
        EXPECT_EQ(pose(), "OhNo");
        EXPECT_EQ(tray(), c.trayAfter);
        EXPECT_EQ(Ringing({4, 24, 9}), c.rings);
        EXPECT_EQ(Notice(), c.notice);
        EXPECT_EQ(Suggesting(), c.suggestion);
        EXPECT_EQ(may(1)._Min, c.finished ? 1 : 0) << "a finished item stays in the machine";
        EXPECT_TRUE(area().IDMachines.empty()) << "the tap is used up";
        RunFor(4.5f);
        EXPECT_TRUE(Ringing({4, 24, 9}).empty());
        EXPECT_TRUE(nurse->isNurseReady);
    }
}

}  // namespace
