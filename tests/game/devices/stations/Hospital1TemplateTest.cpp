/*
 * Checks hospital templates as they are shipped rather than stations put together by a bench. One
 * test runs the layout tool's Python tests, one measures where the pharmacist and her counter
 * stand in hospitals 1 to 7, and the rest instantiate hospital 1 and use its registry, drugstore
 * and nurse. The hospital's tables are loaded before its template is instantiated, and a frame
 * runs before the objects are examined.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/io/SourceDir.h"
#include "game/autoplay/AutoPlayer.h"
#include "game/nurse/NurseController.h"
#include "game/nurse/NurseMovement.h"
#include "tests/support/StationsBench.h"

namespace stations {
namespace {

// The layout tool's own checks: the committed templates are current and a broken layout is refused.
TEST(HospitalLayoutTool, CommittedOutputIsCurrentAndBrokenLayoutsAreRefused) {
    // The test module is named by a relative path, so the shell first changes to the source
    // directory; a failed cd skips python3 and still gives a non-zero status. Error output is
    // merged into standard output, which puts the tool's messages in the test log.
    const std::string command = std::string("cd '") + engine::SourceDir() +
                                "' && python3 -m unittest -q tools/layout/test_layout.py 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
}

// The pharmacist and her counter stand on the floor below the wall in every hospital: up on the wall
// she seemed to stand on the row of cabinets.
class HospitalTemplates : public StationsBench {};

TEST_F(HospitalTemplates, ThePharmacistAndHerCounterStandOnTheFloor) {
    // The hospital is destroyed and a frame run at the end of a pass, so the next one is built
    // without the last still standing.
    for (int h = 1; h <= 7; ++h) {
        SCOPED_TRACE(h);
        LoadHospitalTables(h);
        engine::GameObject* hospital =
            engine::Templates::Instantiate("Prefabs/Hospital/Hospital" + std::to_string(h));
        ASSERT_TRUE(hospital);
        Frame();
        auto* walls = hospital->Find("Walls")->GetComponent<engine::SpriteRenderer>();
        ASSERT_TRUE(walls);
        // The wall's y is its lower edge, where the floor begins. The height check that follows
        // rules out an empty rectangle, for which that edge would mean nothing.
        const float floorTop = walls->bounds().y;
        ASSERT_GT(walls->bounds().height, 0);
        EXPECT_LT(hospital->Find("Drugstore/Pharmacist")->transform().position().y, floorTop);
        auto* counter = hospital->Find("Drugstore/Counter")->GetComponent<engine::SpriteRenderer>();
        ASSERT_TRUE(counter);
        EXPECT_LT(counter->bounds().y, floorTop) << "the counter's foot";
        engine::Destroy(hospital);
        Frame();
    }
}

class Hospital1Template : public StationsBench {
protected:
    void SetUp() override {
        StationsBench::SetUp();
        SetPlayerLevel(30);
        LoadHospitalTables(1);
        game::GameSetting::SpeedDoctorNPC = 2;
        hospital = engine::Templates::Instantiate("Prefabs/Hospital/Hospital1");
        Frame();
    }
};

TEST_F(Hospital1Template, EveryDeviceOfTheHospitalStandsInTheRegistryWithItsStopPoint) {
    ASSERT_TRUE(hospital);
    ASSERT_TRUE(game::GameController::Instance());
    // Ids run from 1 to 20 without a gap, and 21 must be empty. Comparing the registry's stop
    // point with the device's own catches a device wired to another one's point.
    for (int id = 1; id <= 20; ++id) {
        SCOPED_TRACE(id);
        game::Devices* d = device(id);
        ASSERT_TRUE(d);
        EXPECT_EQ(d->Id_Devices, id);
        ASSERT_TRUE(d->_PointDevices);
        EXPECT_EQ(registry().GetPointDevices(id), d->_PointDevices.Get());
    }
    EXPECT_FALSE(device(21));
    for (int bed = 1; bed <= 6; ++bed) EXPECT_TRUE(registry()._Devices_Bed[bed]) << bed;
    EXPECT_TRUE(dynamic_cast<game::DevicesWater*>(device(5)));
    EXPECT_TRUE(dynamic_cast<game::DevicesTrashCan*>(device(12)));
}

TEST_F(Hospital1Template, ThePharmacistRefillsAShelfOfTheHospital) {
    StartLevel();
    Frame();
    game::TypeMedicine* first = shelf(1);
    ASSERT_TRUE(first);
    // The drugstore's own handle and the registry must lead to the same shelf object; otherwise
    // the tap could lower one shelf while the pharmacist watches another.
    ASSERT_EQ(game::DevicesDrugstores::Instance()->_Tuyp.Get(), first);
    const int full = first->_Min;
    first->StartMedicine();
    RunFor(30);
    EXPECT_EQ(first->_Min, full);
    EXPECT_EQ(CountSound("Sound_pills"), 1);
}

TEST_F(Hospital1Template, ATappedShelfSendsTheNurseOverTheGraphToItsStopPoint) {
    game::NurseController* nurse = game::NurseController::Instance();
    ASSERT_TRUE(nurse);
    ASSERT_GE(nurse->_List_Point.size(), 34u);  // the rows name up to 33
    ASSERT_TRUE(nurse->nurseMovement);
    StartLevel();
    RunFor(3);  // the greeting
    game::Devices* shelf3 = device(3);
    // Press and release in one frame: the hospital's renderers bring the screen pointer in, which
    // reads no finger between frames here.
    game::AutoPlayer::TapNow(shelf3->gameObject());
    // One tap must queue one destination; a tap counted twice would leave two here.
    ASSERT_EQ(nurse->_l_End.size(), 1u);
    const engine::Vec3 stop = shelf3->_PointDevices->transform().position();
    // The nurse gets 1800 frames, 30 seconds at 60 a second. intStart turning 3 marks her arrival
    // at shelf 3's point, and her position is compared only after that.
    for (int i = 0; i < 60 * 30 && nurse->intStart != 3; ++i) Frame();
    EXPECT_EQ(nurse->intStart, 3) << "the nurse never reached shelf 3";
    const engine::Vec3 at = nurse->nurseMovement->transform().position();
    EXPECT_NEAR(at.x, stop.x, 0.06f);
    EXPECT_NEAR(at.y, stop.y, 0.06f);
}

}  // namespace
}  // namespace stations
