/*
 * Builds each of the seven hospitals' templates through ManagerHospital and checks that the
 * content a level needs is in place. A table of hospital cases drives one parameterised fixture,
 * which sets the player's level and the hospital, loads that hospital's item and upgrade data and
 * its bundle, and then has the manager build the template. The tests read the result through the
 * nurse, doctor and device controllers: first the devices and their stop points, then the skeleton
 * data the figures use, and last a real walk to a tapped shelf.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "game/core/ConnectDB.h"
#include "game/devices/DoctorController.h"
#include "game/level/ManagerHospital.h"
#include "game/nurse/NurseController.h"
#include "game/nurse/NurseMovement.h"
#include "game/startup/DownloadBundle.h"
#include "tests/support/AutoPlayer.h"
#include "tests/support/LevelBench.h"

namespace layouts {
namespace {

// Both ends are included, so Range(1, 20) gives twenty ids; a start above the end gives an empty
// set.
std::set<int> Range(int a, int b) {
    std::set<int> out;
    for (int i = a; i <= b; ++i) out.insert(i);
    return out;
}

// Ids named in more than one part are kept once, because the result is a set.
std::set<int> Join(std::initializer_list<std::set<int>> parts) {
    std::set<int> out;
    for (const auto& p : parts) out.insert(p.begin(), p.end());
    return out;
}

struct HospitalCase {
    int id;
    int firstLevel;          // a player starts the hospital here
    std::set<int> devices;   // the device ids the hospital must hold, and no other
};

// The hospital number makes each test name unique and readable in the report, such as Hospital3.
std::string Name(const ::testing::TestParamInfo<HospitalCase>& info) {
    return "Hospital" + std::to_string(info.param.id);
}

// Gaps in a list are part of the check: hospital 3 holds 1 to 20 and 23 to 25, 23 devices in all,
// so finding device 21 or 22 there fails the test.
const HospitalCase kHospitals[] = {
    {1, 1, Range(1, 20)},
    {2, 41, Range(1, 22)},
    {3, 81, Join({Range(1, 20), {23, 24, 25}})},
    {4, 126, Join({{1, 2, 3, 5}, Range(8, 20), {23}, Range(26, 29)})},
    {5, 171, Join({Range(1, 20), {23, 24, 25}})},
    {6, 221, Join({Range(1, 7), Range(9, 12), Range(14, 20), {24}, Range(30, 33)})},
    {7, 271, Range(1, 22)},
};

// Each hospital's template, entered the way the map's Play enters it.
class HospitalTemplates : public testsupport::LevelBench, public ::testing::WithParamInterface<HospitalCase> {
protected:
    void SetUp() override {
        LevelBench::SetUp();
        const int h = GetParam().id;
        // The player stands on the hospital's thirtieth level, for hospital 2 level 41 + 29 = 70,
        // which is still below level 81 where hospital 3 begins.
        SetPlayerLevel(GetParam().firstLevel + 29);
        SetHospital(h);
        game::ConnectDB::LoadInfoItem(h);
        game::GameConfigManager::Instance()->upgradeData = game::UpgradeData::LoadLocalCfg(h);
        game::GameSetting::LoadGroup();
        // Hospitals from 4 on are entered only with their content bundle at hand.
        game::GameSetting::assetBundleHos = game::DownloadBundle::LoadBundle("hos" + std::to_string(h));
        manager = engine::GameObject::Create("ManagerHospital")->AddComponent<game::ManagerHospital>();
        // The item data, upgrade data and bundle set above are per hospital, so they are in place
        // before the template is built. A failed build shows up in the tests, which each assert
        // `hospital` first.
        hospital = manager->InsHos();
        Frame();
    }
    void TearDown() override {
        // The bundle hangs on a static of GameSetting and would outlive this fixture, so it is let
        // go here before the next hospital loads its own.
        game::GameSetting::assetBundleHos.reset();
        LevelBench::TearDown();
    }
    game::ManagerHospital* manager = nullptr;
};

TEST_P(HospitalTemplates, HoldsExactlyItsDevicesEachStoppingOnANurseWaypoint) {
    ASSERT_TRUE(hospital) << "the template did not load";
    ASSERT_TRUE(game::GameController::Instance());
    game::NurseController* nurse = game::NurseController::Instance();
    ASSERT_TRUE(nurse);
    const std::set<int>& expected = GetParam().devices;
    // Walks through all ids and not just the expected ones, so a surplus device fails as well as a
    // missing one. An id above kDeviceIds in the table would not be looked at.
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
        EXPECT_EQ(registry().GetPointDevices(id), d->_PointDevices.Get());
        const engine::Vec3 stop = d->_PointDevices->transform().position();
        bool onWaypoint = false;
        for (const auto& w : nurse->_List_Point) {
            if (!w) continue;
            const engine::Vec3 at = w->transform().position();
            // Only x and y are compared, to within 0.001; a waypoint at another depth still
            // counts.
            onWaypoint = onWaypoint || (std::abs(at.x - stop.x) < 1e-3f && std::abs(at.y - stop.y) < 1e-3f);
        }
        EXPECT_TRUE(onWaypoint) << "its stop point is on no nurse waypoint";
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
    ASSERT_EQ(doctors->doctorTemplates.size(), 2u);
    for (const auto& look : doctors->doctorTemplates) {
        ASSERT_TRUE(look);
        auto* skeleton = look->GetComponentInChildren<engine::SkeletonAnimation>(true);
        ASSERT_TRUE(skeleton && skeleton->skeletonData());
        EXPECT_EQ(skeleton->skeletonData()->name, "Doctor");
    }
}

// The first shelf is in every hospital; the walk to it crosses the hospital's own graph and routes.
TEST_P(HospitalTemplates, ATappedShelfBringsTheNurseToItsStopPoint) {
    ASSERT_TRUE(hospital);
    game::NurseController* nurse = game::NurseController::Instance();
    ASSERT_TRUE(nurse && nurse->nurseMovement);
    StartLevel();
    RunFor(3);   // the greeting
    game::Devices* shelf = device(1);
    ASSERT_TRUE(shelf);
    testsupport::AutoPlayer::TapNow(shelf->gameObject());
    // The tap must have queued exactly one destination before the walk is timed.
    ASSERT_EQ(nurse->_l_End.size(), 1u);
    // Gives the walk at most 1800 frames, so a route that never arrives ends in a failed check and
    // not in an endless loop.
    for (int i = 0; i < 60 * 30 && nurse->intStart != 1; ++i) Frame();
    EXPECT_EQ(nurse->intStart, 1) << "the nurse never reached shelf 1";
    const engine::Vec3 stop = shelf->_PointDevices->transform().position();
    const engine::Vec3 at = nurse->nurseMovement->transform().position();
    EXPECT_NEAR(at.x, stop.x, 0.06f);
    EXPECT_NEAR(at.y, stop.y, 0.06f);
}

INSTANTIATE_TEST_SUITE_P(EveryHospital, HospitalTemplates, ::testing::ValuesIn(kHospitals), Name);

}  // namespace
}  // namespace layouts
