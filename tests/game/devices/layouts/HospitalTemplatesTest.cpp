/*
 * Checks the templates of seven hospitals against a table of the device ids each must hold. Every
 * test runs once per table row, on a hospital that SetUp has already entered through
 * HospitalEntry. The checks go from the layout itself, with its devices, stops and waypoints, to
 * the links between the level driver and its actors, and then to a started level where the nurse
 * walks and devices unlock. Tests that need a running level call StartLevel themselves and let
 * some seconds pass before they look.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "game/autoplay/AutoPlayer.h"
#include "game/core/ConnectDB.h"
#include "game/devices/CarSos.h"
#include "game/devices/DevicesController.h"
#include "game/devices/DevicesSOS.h"
#include "game/devices/DoctorController.h"
#include "game/devices/SterilizationArea.h"
#include "game/level/GameController.h"
#include "game/level/ManagerHospital.h"
#include "game/nurse/NurseController.h"
#include "game/nurse/NurseMovement.h"
#include "game/patients/CusController.h"
#include "game/startup/DownloadBundle.h"
#include "tests/game/devices/layouts/HospitalEntry.h"
#include "tests/support/LevelBench.h"

namespace layouts {
namespace {

// Both ends are included, so Range(1, 20) holds twenty ids; an a above b gives an empty set.
std::set<int> Range(int a, int b) {
    std::set<int> out;
    for (int i = a; i <= b; ++i) out.insert(i);
    return out;
}

// An id named in more than one part is kept once, as the result is a set.
std::set<int> Join(std::initializer_list<std::set<int>> parts) {
    std::set<int> out;
    for (const auto& p : parts) out.insert(p.begin(), p.end());
    return out;
}

struct HospitalCase {
    int id;
    int firstLevel;         // a player starts the hospital here
    std::set<int> devices;  // the device ids the hospital must hold, and no other
};

// The name becomes the last part of the test's full name, as in Hospital4. Google Test needs these
// names to be unique, so no two rows may share an id.
std::string Name(const ::testing::TestParamInfo<HospitalCase>& info) {
    return "Hospital" + std::to_string(info.param.id);
}

// Hospitals differ by gaps as well as by extra ids: hospital 4 has no 4, 6 or 7, and hospital 6
// has no 8 or 13. A device added to or taken from a template needs the same change here, and a new
// id needs its kind in KindOf.
const HospitalCase kHospitals[] = {
    {1, 1, Range(1, 20)},
    {2, 41, Range(1, 22)},
    {3, 81, Join({Range(1, 20), {23, 24, 25}})},
    {4, 126, Join({{1, 2, 3, 5}, Range(8, 20), {23}, Range(26, 29)})},
    {5, 171, Join({Range(1, 20), {23, 24, 25}})},
    {6, 221, Join({Range(1, 7), Range(9, 12), Range(14, 20), {24}, Range(30, 33)})},
    {7, 271, Range(1, 22)},
};

// The device kind each id stands as; id 8 is the sterilization area's machine where a hospital has one.
std::string KindOf(int hospital, int id) {
    static const std::map<int, std::string> kinds = {{1, "TypeMedicine"},
                                                     {2, "DevicesCDFI"},
                                                     {3, "TypeMedicine"},
                                                     {4, "DevicesTools"},
                                                     {5, "DevicesWater"},
                                                     {6, "TypeMedicine"},
                                                     {7, "DevicesMedicalRecord"},
                                                     {8, "DevicesNeedlesPasteurize"},
                                                     {9, "DevicesTools"},
                                                     {10, "DevicesCounterTest"},
                                                     {11, "DevicesECG"},
                                                     {12, "DevicesTrashCan"},
                                                     {13, "DevicesCounterCheckup"},
                                                     {14, "DevicesHarmonic"},
                                                     {23, "TypeMedicine"},
                                                     {24, "DevicesTools"},
                                                     {25, "DevicesMedicineStore"},
                                                     {26, "DevicesWaterVending"},
                                                     {27, "DevicesOxi"},
                                                     {28, "DevicesSepara"},
                                                     {29, "DevicesCDFI"},
                                                     {30, "DevicesAnOrder"},
                                                     {31, "DevicesEvaluateTest"},
                                                     {32, "DevicesMedicalRobot"},
                                                     {33, "DevicesMedicalRobot"}};
    // Beds are answered before the table is read, because ids 15 to 22 are not in it and at()
    // throws for a missing key.
    if (id >= 15 && id <= 22) return "DevicesBed";
    // Has to come before the lookup, which would give the other kind for id 8: KindOf(3, 8) is
    // DevicesSterilizer, KindOf(4, 8) is DevicesNeedlesPasteurize.
    if (id == 8 && (hospital == 3 || hospital == 5)) return "DevicesSterilizer";
    return kinds.at(id);
}

// Each hospital's template, entered the way the map's Play enters it.
class HospitalTemplates : public HospitalEntry, public ::testing::WithParamInterface<HospitalCase> {
protected:
    void SetUp() override {
        HospitalEntry::SetUp();
        // Puts the player some way into the hospital's own span of levels: level 30 for hospital
        // 1, level 155 for hospital 4.
        Enter(GetParam().firstLevel + 29);
    }
    // Hides the inherited two-argument Enter, so the base version has to be called by its full
    // name. Calling this again within a test replaces the hospital that SetUp entered.
    void Enter(int playerLevel) { HospitalEntry::Enter(GetParam().id, playerLevel); }
};

TEST_P(HospitalTemplates, HoldsExactlyItsDevicesEachStoppingOnANurseWaypoint) {
    ASSERT_TRUE(hospital) << "the template did not load";
    ASSERT_TRUE(game::GameController::Instance());
    game::NurseController* nurse = game::NurseController::Instance();
    ASSERT_TRUE(nurse);
    const std::set<int>& expected = GetParam().devices;
    // Goes through every possible id rather than the expected ones, so that a device the table
    // does not list fails too.
    for (int id = 1; id <= game::DevicesController::kDeviceIds; ++id) {
        SCOPED_TRACE("device " + std::to_string(id));
        game::Devices* d = device(id);
        if (!expected.count(id)) {
            EXPECT_FALSE(d);
            continue;
        }
        ASSERT_TRUE(d);
        EXPECT_EQ(d->Id_Devices, id);
        ASSERT_TRUE(d->_PointDevices);
        // The registry and the device must name the same stop object, not merely two objects at
        // one position.
        EXPECT_EQ(registry().GetPointDevices(id), d->_PointDevices.Get());
        const engine::Vec3 stop = d->_PointDevices->transform().position();
        bool onWaypoint = false;
        for (const auto& w : nurse->_List_Point) {
            if (!w) continue;
            const engine::Vec3 at = w->transform().position();
            // Only x and y are compared, within a thousandth of a unit; a difference in depth does
            // not matter.
            onWaypoint = onWaypoint || (std::abs(at.x - stop.x) < 1e-3f && std::abs(at.y - stop.y) < 1e-3f);
        }
        EXPECT_TRUE(onWaypoint) << "its stop point is on no nurse waypoint";
    }
}

// The nurse tells which device she reached by where she stands, so devices placed side by side need
// stops of their own.
TEST_P(HospitalTemplates, NoTwoDevicesShareAStop) {
    ASSERT_TRUE(hospital);
    std::map<int, engine::Vec3> stops;
    for (int id : GetParam().devices) {
        engine::GameObject* point = registry().GetPointDevices(id);
        ASSERT_TRUE(point) << "device " << id;
        const engine::Vec3 stop = point->transform().position();
        // Two stops clash only when both x and y agree, so devices in one row or one column are
        // fine. The current stop is stored after this loop, which keeps a device from being
        // compared with itself.
        for (const auto& [other, at] : stops)
            EXPECT_FALSE(std::abs(at.x - stop.x) < 1e-3f && std::abs(at.y - stop.y) < 1e-3f)
                << "device " << id << " stops where device " << other << " does";
        stops[id] = stop;
    }
}

TEST_P(HospitalTemplates, TheNurseAndTheDoctorsWearTheirFigures) {
    ASSERT_TRUE(hospital);
    StartLevel();
    RunFor(1);
    game::NurseController* nurse = game::NurseController::Instance();
    ASSERT_TRUE(nurse && nurse->nurseMovement);
    engine::SkeletonAnimation* figure = nurse->nurseMovement->anmin.Get();
    ASSERT_TRUE(figure && figure->skeletonData());
    EXPECT_EQ(figure->skeletonData()->name, "Nurse");
    game::DoctorController* doctors = game::DoctorController::Instance();
    ASSERT_TRUE(doctors);
    // Without this check an empty list would pass, since the loop below would have nothing to look
    // at.
    ASSERT_EQ(doctors->doctorTemplates.size(), 2u);
    for (const auto& look : doctors->doctorTemplates) {
        ASSERT_TRUE(look);
        auto* skeleton = look->GetComponentInChildren<engine::SkeletonAnimation>(true);
        ASSERT_TRUE(skeleton && skeleton->skeletonData());
        EXPECT_EQ(skeleton->skeletonData()->name, "Doctor");
    }
}

// The driver's first load already reaches the template's actors, and the nurse's walker once she exists.
TEST_P(HospitalTemplates, TheDriverReachesEveryActorOfItsOwnHospital) {
    ASSERT_TRUE(hospital);
    auto* driver = hospital->GetComponent<game::GameController>();
    ASSERT_TRUE(driver);
    EXPECT_EQ(driver->_CusController.component(), game::CusController::Instance());
    EXPECT_EQ(driver->_DoctorController.component(), game::DoctorController::Instance());
    EXPECT_EQ(driver->_NurseController.component(), game::NurseController::Instance());
    EXPECT_EQ(driver->_DevicesController.component(), game::DevicesController::Instance());
    // The next line reads the walker through this instance, so a missing nurse has to end the test
    // here.
    ASSERT_TRUE(game::NurseController::Instance());
    EXPECT_EQ(driver->_NurseMovement.component(), game::NurseController::Instance()->nurseMovement.Get());
    for (engine::Component* actor :
         {driver->_CusController.component(), driver->_DoctorController.component(),
          driver->_NurseController.component(), driver->_DevicesController.component(),
          driver->_NurseMovement.component()}) {
        // The comparisons above would also hold with null on both sides; this rules that out.
        ASSERT_TRUE(actor);
        // Matching the current instance is not enough: the actor must also sit under this very
        // driver, so one belonging to another hospital's tree would fail.
        EXPECT_EQ(actor->gameObject()->GetComponentInParent<game::GameController>(), driver);
    }
}

// The first shelf is in every hospital; the walk to it crosses the hospital's own graph and routes.
TEST_P(HospitalTemplates, ATappedShelfBringsTheNurseToItsStopPoint) {
    ASSERT_TRUE(hospital);
    game::NurseController* nurse = game::NurseController::Instance();
    ASSERT_TRUE(nurse && nurse->nurseMovement);
    StartLevel();
    RunFor(3);  // the greeting
    game::Devices* shelf = device(1);
    ASSERT_TRUE(shelf);
    game::AutoPlayer::TapNow(shelf->gameObject());
    // One tap must give exactly one job, so the walk that follows can only be the one to the
    // shelf.
    ASSERT_EQ(nurse->_l_End.size(), 1u);
    // Allows at most 1800 frames and leaves as soon as intStart names device 1, so a blocked route
    // fails instead of hanging the test.
    for (int i = 0; i < 60 * 30 && nurse->intStart != 1; ++i) Frame();
    EXPECT_EQ(nurse->intStart, 1) << "the nurse never reached shelf 1";
    const engine::Vec3 stop = shelf->_PointDevices->transform().position();
    const engine::Vec3 at = nurse->nurseMovement->transform().position();
    // The tolerance is wider than the one used for waypoints, because this measures where a
    // walking nurse came to rest and not a placed point.
    EXPECT_NEAR(at.x, stop.x, 0.06f);
    EXPECT_NEAR(at.y, stop.y, 0.06f);
}

TEST_P(HospitalTemplates, EachDeviceStandsAsItsKindAndOpensWithThePlayersLevel) {
    const int h = GetParam().id;
    // The hospital's first level, a level between, and one past every unlock.
    for (int level : {GetParam().firstLevel, GetParam().firstLevel + 12, GetParam().firstLevel + 45}) {
        SCOPED_TRACE("player level " + std::to_string(level));
        Enter(level);
        ASSERT_TRUE(hospital);
        StartLevel();
        RunFor(4);  // past the first-unlock shows
        for (int id : GetParam().devices) {
            SCOPED_TRACE("device " + std::to_string(id));
            game::Devices* d = device(id);
            ASSERT_TRUE(d);
            EXPECT_EQ(std::string(d->TypeName()), KindOf(h, id));
            // Beds open with their upgrade, the shop counter with its first order, and the bin and
            // the weather machine are there from the start with no lock of their own.
            if ((id >= 15 && id <= 22) || id == 25 || id == 12 || id == 14) continue;
            // Stays 0 when no row matches or the device has no order id, and such a device must
            // then be open at every level tried. The rows are those of this hospital, loaded by
            // Enter.
            int unlockAt = 0;
            for (const auto& [key, row] : game::GameSetting::_LoadInfoItem)
                if (row.ID_Order_Item == d->ID_Order && d->ID_Order != 0) unlockAt = row.Lv_unlock_Item;
            EXPECT_EQ(d->LevelUnlock, unlockAt);
            // The unlock level itself counts as open: in hospital 2 a device with unlockAt 53 is
            // shut at level 41 but open at 53 and 86.
            EXPECT_EQ(d->isUnlock, level >= unlockAt) << "unlocks at " << unlockAt;
        }
    }
}

TEST_P(HospitalTemplates, OnlyHospitalsTwoAndSevenHaveTheAmbulanceBay) {
    const int h = GetParam().id;
    const bool bay = h == 2 || h == 7;
    ASSERT_TRUE(hospital);
    // Comparing with the flag checks both ways: the bay must be there in hospitals 2 and 7 and
    // absent in the others.
    EXPECT_EQ(hospital->GetComponentInChildren<game::DevicesSOS>(true) != nullptr, bay);
    const bool area = h == 3 || h == 5;
    EXPECT_EQ(hospital->GetComponentInChildren<game::SterilizationArea>(true) != nullptr, area);
    // Returns only after the sterilization area has been checked, so that check runs for all the
    // hospitals.
    if (!bay) return;
    game::DevicesSOS* sos = game::DevicesSOS::Instance();
    ASSERT_TRUE(sos);
    ASSERT_EQ(sos->_CarSos.size(), 2u);
    for (const auto& car : sos->_CarSos) EXPECT_TRUE(car);
    EXPECT_TRUE(sos->_Slidingdoor && sos->_PointCusDelay && sos->_Bienbao1 && sos->_Bienbao2);
}

// Seven tests over seven rows make 49 runs, with names such as
// EveryHospital/HospitalTemplates.NoTwoDevicesShareAStop/Hospital4.
INSTANTIATE_TEST_SUITE_P(EveryHospital, HospitalTemplates, ::testing::ValuesIn(kHospitals), Name);

}  // namespace
}  // namespace layouts
