/*
 * Follows an emergency patient from booking to bed: the booking takes a place in the bay, a delay
 * runs, an ambulance appears, and its clip events move the paramedic, start the patient's patience
 * and close the doors. The bench hospital is built as JSON and fitted with short clips, so the
 * sequence runs on known times. Begin must come first in each test, since the bay, cars and beds
 * are looked up in the hospital it creates. Later checks add up the simulated seconds, so changing
 * one wait shifts those after it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/anim/ClipAnimation.h"
#include "game/core/GameConfigManager.h"
#include "game/devices/CarSos.h"
#include "game/devices/DevicesBed.h"
#include "game/devices/DevicesSOS.h"
#include "tests/support/LevelBench.h"

namespace {

using engine::Json;
using game::CarSos;
using game::CusObject;
using game::DevicesSOS;
using game::GameSetting;
using testsupport::BenchHospital;

// Begin writes this over the configured delay, and the waits below are counted from it.
constexpr float kDelaySOS = 3;

// The ambulance's delivery: its clip events at half-second steps, in the authored order.
Json DeliveryClip(const std::string& name) {
    const char* steps[] = {"AcsionAniOpenDoor",   "AcsionAniDoctorIn",  "AcsionAniDoctorTurn",
                           "AcsionAniDoctoridle", "AcsionAniDoctorOut", "AcsionAniCloseDoor"};
    Json events = Json::array();
    // The events fall at 0.5 to 3.0 s, which leaves half a second of the 3.5 s clip after the last
    // one.
    for (int i = 0; i < 6; ++i) events.push_back({{"time", 0.5 * (i + 1)}, {"function", steps[i]}});
    return {{"name", name}, {"length", 3.5}, {"events", events}};
}

Json Clip(const std::string& name, double length, Json events = Json::array(), const char* wrap = "Once") {
    return {{"name", name}, {"length", length}, {"wrap", wrap}, {"events", std::move(events)}};
}

// The car starts inactive and plays nothing by itself, so an active car in a test means the bay
// has sent it.
Json Car(const std::string& name, const std::string& rest, const std::string& delivery) {
    return {{"name", name},
            {"active", false},
            {"components",
             {{{"type", "CarSos"}},
              {{"type", "ClipAnimation"},
               {"playAutomatically", false},
               {"clips", {Clip(rest, 0.1), DeliveryClip(delivery)}}}}}};
}

// The bench hospital with the two emergency beds and a bay that has its door, signboards and ambulances.
Json BayHospital(int maxSos) {
    BenchHospital spec = BenchHospital::Small();
    spec.devices.push_back({21, "DevicesBed", 0, 0, 0, "", 0, {5, -1, 0}});
    spec.devices.push_back({22, "DevicesBed", 0, 0, 0, "", 0, {7, -1, 0}});
    spec.maxSos = maxSos;
    Json hospital = spec.ToTemplate();
    for (Json& child : hospital["children"]) {
        // Only the bay is fitted out; the other children stay as the bench made them.
        if (child["name"] != "AmbulanceBay") continue;
        Json& bay = child["components"][0];
        // These are paths to children that are added further down, so the names there must match.
        bay["_Slidingdoor"] = "AmbulanceBay/Door";
        bay["_Bienbao1"] = "AmbulanceBay/Sign1";
        bay["_Bienbao2"] = "AmbulanceBay/Sign2";
        bay["_CarSos"] = {"AmbulanceBay/Car0", "AmbulanceBay/Car1"};
        // The opening clip fires AniOn at its end, which moves the door on to the looping clip.
        Json door = {
            {"name", "Door"},
            {"components",
             {{{"type", "Slidingdoor"}},
              {{"type", "ClipAnimation"},
               {"playAutomatically", false},
               {"clips",
                {Clip("SlidingdoorDefault", 0.1),
                 Clip("SlidingdoorOn", 0.5, {{{"time", 0.5}, {"function", "AniOn"}}}),
                 Clip("SlidingdoorAction", 1, Json::array(), "Loop"), Clip("SlidingdoorOff", 0.5)}}}}}};
        child["children"].push_back(door);
        child["children"].push_back({{"name", "Sign1"}});
        child["children"].push_back({{"name", "Sign2"}});
        child["children"].push_back(Car("Car0", "XeDefault", "BedXeSos1"));
        child["children"].push_back(Car("Car1", "Xe2Default", "BedXeSos2"));
    }
    BenchHospital::AddDriver(hospital);
    return hospital;
}

class AmbulanceBayTest : public testsupport::LevelBench {
protected:
    void SetUp() override {
        LevelBench::SetUp();
        HireDoctors({1, 2});
    }
    // Replaces any hospital from an earlier call, then sets level, flow and tables before creating
    // the new one, because its objects read them as they start.
    void Begin(int hospitalId, int level, int maxSos = 0) {
        if (engine::GameObject* previous = hospital.Get()) {
            engine::Destroy(previous);
            Frame();
        }
        SetPlayerLevel(level);
        LevelFlow flow;
        flow.timeFirst = 1000;
        SetFlow(flow);
        LoadHospitalTables(hospitalId);
        // Must follow LoadHospitalTables, so that loading cannot put another delay back.
        game::GameConfigManager::Instance()->tableGameConfig.DelaySOS = kDelaySOS;
        hospital = engine::Templates::FromJson(BayHospital(maxSos), "BayHospital")->Instantiate();
        Frame();
        StartLevel();
    }
    DevicesSOS& bay() const { return *DevicesSOS::Instance(); }
    CarSos& car(int i) const { return *bay()._CarSos.at(static_cast<std::size_t>(i)).Get(); }
    engine::ClipAnimation& door() const { return *bay()._Slidingdoor.Get(); }
    // Takes the bed slot, 7 or 8 for the emergency beds, not their device ids 21 and 22. A slot
    // out of range throws.
    engine::GameObject* bedObject(int idBed) const {
        return registry()._Devices_Bed.at(static_cast<std::size_t>(idBed)).Get();
    }
    CusObject* Emergency() {
        patients().InsCus(true);
        // Relies on the newest patient standing last in the list.
        return patients().LiveCus().back();
    }
    // Where each name was first heard in the sound log, or -1.
    static int HeardAt(const std::string& name) {
        // Kept in a local so that both iterators belong to the same list.
        const auto sounds = Sounds();
        const auto it = std::find(sounds.begin(), sounds.end(), name);
        return it == sounds.end() ? -1 : static_cast<int>(it - sounds.begin());
    }
};

TEST_F(AmbulanceBayTest, TheEmergencyBedsOpenWithThePlayersLevel) {
    struct Case {
        int hospital, level, maxSos;
        bool sign1, sign2, freeBed;
    };
    // Levels 41 and 42 lie on either side of the first bed's opening. Hospital 7 repeats the
    // pattern 300 levels higher. A sign stands for as long as its bed is shut.
    const Case cases[] = {
        {2, 41, 0, true, true, false},  {2, 42, 1, false, true, true},  {2, 73, 2, false, false, true},
        {7, 341, 0, true, true, false}, {7, 342, 1, false, true, true}, {7, 373, 2, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("hospital " + std::to_string(c.hospital) + " level " + std::to_string(c.level));
        // The scene count is left at 0, so the 1 and 2 expected below must come from the player's
        // level.
        Begin(c.hospital, c.level);
        EXPECT_EQ(bay()._MaxSoS, c.maxSos);
        EXPECT_EQ(bay()._Bienbao1->activeSelf(), c.sign1);
        EXPECT_EQ(bay()._Bienbao2->activeSelf(), c.sign2);
        EXPECT_EQ(registry().CheckBedSOS(), c.freeBed);
        ASSERT_GT(GameSetting::RevenueCoin.size(), 4u);
        EXPECT_EQ(GameSetting::CoinCusFinishSos, GameSetting::RevenueCoin[4]) << "no coin upgrade bought";
    }
}

TEST_F(AmbulanceBayTest, AnAmbulanceComesAfterTheDelayAndItsClipEventsHandThePatientOver) {
    Begin(2, 42);
    CusObject* cus = Emergency();
    // The place is booked at once, before any ambulance comes, so a second emergency cannot claim
    // it during the delay.
    EXPECT_TRUE(bay()._SoS1);
    EXPECT_FALSE(registry().CheckBedSOS()) << "the only emergency bed is booked";
    EXPECT_EQ(bay().signAnim, "action");
    EXPECT_EQ(CountSound("Siren_red_lamp"), 1);
    // Stops at 2.9 s, with the booking still waiting in the list.
    RunFor(kDelaySOS - 0.1f);
    EXPECT_FALSE(car(0).gameObject()->activeSelf());
    EXPECT_EQ(bay().Lst_ALLTypeSoS.size(), 1u);

    // Reaches the full 3 s and adds one frame for the arrival to be carried out.
    RunFor(0.1f + testsupport::kFrame);
    ASSERT_TRUE(car(0).gameObject()->activeSelf());
    EXPECT_TRUE(bay().Lst_ALLTypeSoS.empty());
    EXPECT_EQ(cus->id_Bed, 7);
    EXPECT_EQ(cus->gameObject()->parent(), bedObject(7));
    EXPECT_TRUE(bay().isAcsion);
    EXPECT_TRUE(door().IsPlaying("SlidingdoorOn"));
    EXPECT_GE(HeardAt("Car_engine"), 0);
    auto* bed = bedObject(7)->GetComponent<game::DevicesBed>();
    EXPECT_EQ(bed->_cus.Get(), cus);
    EXPECT_TRUE(bed->isStart_Bed);

    // The clip's events, half a second apart: doors open, paramedic in, turn, idle, out, doors close.
    struct Step {
        const char* doctor;
        bool waiting;  // the patient's patience runs
    };
    // One row per clip event. Patience starts with the fifth, when the paramedic leaves, so the
    // patient loses no time while being brought in.
    const Step steps[] = {{"", false},     {"walkLeft", false}, {"idle", false},
                          {"idle", false}, {"walkUp", true},    {"walkUp", true}};
    for (const Step& s : steps) {
        RunFor(0.5f);
        EXPECT_EQ(car(0).doctorAnim, s.doctor);
        EXPECT_EQ(cus->isStartCusTimeWait, s.waiting) << s.doctor;
    }
    EXPECT_EQ(bay().signAnim, "idle");
    EXPECT_TRUE(door().IsPlaying("SlidingdoorAction")) << "the door's own event moved it on";
    const int open = HeardAt("Car_open_door"), riding = HeardAt("Patiend_riding");
    const int close = HeardAt("Car_close_door"), leaving = HeardAt("Car_leaving");
    // The engine was found at 0 or later above, so this rising chain also proves that none of the
    // other sounds is missing, as that would give -1.
    EXPECT_LT(HeardAt("Car_engine"), open);
    EXPECT_LT(open, riding);
    EXPECT_LT(riding, close);
    EXPECT_LT(close, leaving);
    EXPECT_TRUE(bay()._CusObject.empty());
    EXPECT_FALSE(cus->isSleep);
    EXPECT_TRUE(cus->_CusOrder->isOderDoctor) << "it asks for its doctor";
}

TEST_F(AmbulanceBayTest, TwoBookingsGetTheirOwnAmbulancesAndTheDoorClosesTenSecondsAfterTheLast) {
    Begin(2, 73);
    CusObject* first = Emergency();
    // The first ambulance comes at 3 s and the second, booked at 2 s, at 5 s. The run below ends
    // at 5.1 s, when both are in.
    RunFor(2);
    CusObject* second = Emergency();
    EXPECT_TRUE(bay()._SoS1 && bay()._SoS2);
    RunFor(kDelaySOS + 0.1f);
    EXPECT_EQ(first->gameObject()->parent(), bedObject(7));
    EXPECT_EQ(second->gameObject()->parent(), bedObject(8));
    EXPECT_TRUE(car(0).gameObject()->activeSelf() && car(1).gameObject()->activeSelf());
    EXPECT_EQ(CountSound("Door_gate_open"), 1) << "the door was already open for the second";

    // By now 11.8 s have passed since the first arrival, so a door still open shows that the
    // second one restarted the countdown.
    RunFor(10 - 0.3f);  // 9.8 s after the second arrival
    EXPECT_TRUE(bay().isAcsion);
    RunFor(0.4f);
    EXPECT_FALSE(bay().isAcsion);
    EXPECT_TRUE(door().IsPlaying("SlidingdoorOff"));
    EXPECT_EQ(CountSound("Door_gate_close"), 1);

    // Ending bed 7 frees the first booking and hides the bed. The second is still taken, but one
    // free place of two is enough for CheckBedSOS.
    bay().FinishSoS(7);
    EXPECT_FALSE(bay()._SoS1);
    EXPECT_FALSE(bedObject(7)->activeSelf());
    EXPECT_TRUE(registry().CheckBedSOS());
}

// A pause is a flag, not a stop of game time: the booking's plain wait runs on, but the ambulance
// and door clips stand still and the door's countdown holds until play resumes.
TEST_F(AmbulanceBayTest, APauseFreezesTheClipsAndTheDoorButNotTheDelay) {
    Begin(2, 42);
    CusObject* cus = Emergency();
    RunFor(1);
    PauseLevel();
    // The booking was 1 s old, so these 5 s carry it past its 3 s delay and the car appears in
    // mid-pause.
    RunFor(kDelaySOS + 2);
    ASSERT_TRUE(car(0).gameObject()->activeSelf()) << "the delay ran on during the pause";
    auto* clips = car(0).gameObject()->GetComponent<engine::ClipAnimation>();
    // The clips started during the pause, yet they stand at speed 0 from the outset.
    EXPECT_EQ(clips->GetSpeed("BedXeSos1"), 0);
    EXPECT_EQ(door().GetSpeed("SlidingdoorOn"), 0);
    EXPECT_EQ(HeardAt("Car_open_door"), -1) << "no clip event while paused";
    EXPECT_FALSE(cus->isStartCusTimeWait);
    // The countdown has been set to its full length but has not begun to run.
    EXPECT_FLOAT_EQ(bay()._timeClose, DevicesSOS::kDoorOpenSeconds);

    ResumeLevel();
    // Just enough play to pass the first clip event at 0.5 s.
    RunFor(0.6f);
    EXPECT_EQ(clips->GetSpeed("BedXeSos1"), 1);
    EXPECT_GE(HeardAt("Car_open_door"), 0);
    // Makes 3.1 s of play, past the fifth event at 2.5 s that starts the patient's patience.
    RunFor(2.5f);
    EXPECT_TRUE(cus->isStartCusTimeWait);
    // Brings the play since resuming to 9.8 s; the next 0.4 s take it past 10 and the door closes.
    RunFor(10 - 3.1f - 0.2f);
    EXPECT_TRUE(bay().isAcsion) << "only running play counts towards the door's 10 s";
    RunFor(0.4f);
    EXPECT_FALSE(bay().isAcsion);
}

}  // namespace
