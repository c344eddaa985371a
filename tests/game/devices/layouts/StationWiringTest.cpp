// The stations whose work needs more of their template than the device itself: the ambulance bay's
// ambulances and door, the medicine shop's queue, the sterilization area's machines, the robots'
// patient places.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/ClipAnimation.h"
#include "game/autoplay/AutoPlayer.h"
#include "game/devices/CarSos.h"
#include "game/devices/DevicesMedicalRobot.h"
#include "game/devices/DevicesMedicineStore.h"
#include "game/devices/DevicesSOS.h"
#include "game/devices/DevicesSterilizer.h"
#include "game/devices/DoctorController.h"
#include "game/devices/SterilizationArea.h"
#include "game/nurse/NurseController.h"
#include "game/patients/CusMedicineStore.h"
#include "game/patients/CusObject.h"
#include "tests/game/devices/layouts/HospitalEntry.h"

namespace layouts {
namespace {

using game::GameSetting;

class StationWiring : public HospitalEntry {
protected:
    void Play(int h, int playerLevel) {
        HireDoctors({1, 2, 3, 4, 5});
        Enter(h, playerLevel);
        ASSERT_TRUE(hospital);
        LevelFlow flow;
        flow.timeFirst = 1000;  // no ward patients of their own
        SetFlow(flow);
        game::GameConfigManager::Instance()->tableGameConfig.DelaySOS = 2;
        StartLevel();
        RunFor(3);  // the greeting
    }
};

// The ambulance drives in from the street, its clip's steps hand the patient over on emergency bed 7,
// and it drives off again; the sliding door opens for it.
TEST_F(StationWiring, TheAmbulanceBringsAnEmergencyPatientToItsBed) {
    for (const auto& [h, level] : {std::pair{2, 86}, std::pair{7, 380}}) {
        SCOPED_TRACE("hospital " + std::to_string(h));
        Play(h, level);
        game::DevicesSOS* bay = game::DevicesSOS::Instance();
        ASSERT_TRUE(bay);
        ASSERT_EQ(bay->_MaxSoS, 2);
        patients().InsCus(true);
        game::CusObject* cus = patients().LiveCus().back();
        ASSERT_TRUE(bay->_SoS1);
        game::CarSos* car = bay->_CarSos.at(0).Get();
        ASSERT_TRUE(car);
        // The street is off the right edge of the room, past x = 10.
        RunFor(2 + testsupport::kFrame);
        ASSERT_TRUE(car->gameObject()->activeSelf());
        EXPECT_GT(car->transform().position().x, 10) << "comes from the street";
        EXPECT_EQ(cus->id_Bed, 7);
        EXPECT_TRUE(bay->_Slidingdoor->IsPlaying("SlidingdoorOn"));
        RunFor(1.3f);
        EXPECT_LT(car->transform().position().x, 7) << "parked at the bay";
        RunFor(3);
        EXPECT_TRUE(cus->isStartCusTimeWait) << "handed over";
        EXPECT_TRUE(cus->_CusOrder->isOderDoctor);
        RunFor(1.5f);
        EXPECT_GT(car->transform().position().x, 10) << "gone again";
    }
}

// Customers walk in from the street to the counter, the first orders there and the others wait in
// their places behind it.
TEST_F(StationWiring, ShopCustomersQueueToTheCounterAndOrder) {
    for (const auto& [h, level] : {std::pair{3, 126}, std::pair{5, 216}}) {
        SCOPED_TRACE("hospital " + std::to_string(h));
        Play(h, level);
        game::DevicesMedicineStore* shop = game::DevicesMedicineStore::Instance();
        ASSERT_TRUE(shop);
        ASSERT_EQ(shop->_NextPoint.size(), 5u);
        GameSetting::List_ID_OrderMedicineStore = {1};
        GameSetting::SpeedDoctorNPC = 4;
        shop->_isCheckStart = true;
        shop->_timeCreateCus = 0.5f;
        RunFor(20);
        ASSERT_EQ(shop->_ListCus.size(), 4u);
        EXPECT_EQ(shop->Lst_IdOrder, (std::vector<int>{1}));
        for (int i = 0; i < 4; ++i) {
            const engine::Vec3 place =
                shop->_NextPoint[static_cast<std::size_t>(4 - i)]->transform().position();
            const engine::Vec3 at = shop->_ListCus[static_cast<std::size_t>(i)]->transform().position();
            EXPECT_NEAR(at.x, place.x, 1e-3f) << "customer " << i;
            EXPECT_NEAR(at.y, place.y, 1e-3f) << "customer " << i;
        }
    }
}

// A tap on either machine queues the nurse for device 8 and remembers which machine it was.
TEST_F(StationWiring, SterilizerTapsQueueTheNurseForTheirMachine) {
    for (const auto& [h, level] : {std::pair{3, 126}, std::pair{5, 216}}) {
        SCOPED_TRACE("hospital " + std::to_string(h));
        game::DataManager::GetInstance()->GetDataHospital(h).SetFloat(
            "RankDeviceItem" + std::to_string(h) + "6", 2);
        Play(h, level);
        game::SterilizationArea* area = game::SterilizationArea::Instance();
        ASSERT_TRUE(area && area->_may1 && area->_may2);
        ASSERT_TRUE(area->_may2->gameObject()->activeInHierarchy());
        EXPECT_TRUE(area->_may1->isUnlock);
        game::NurseController* nurse = game::NurseController::Instance();
        ASSERT_TRUE(nurse);
        game::AutoPlayer::TapNow(area->_may2->gameObject());
        Frame();
        game::AutoPlayer::TapNow(area->_may1->gameObject());
        Frame();
        EXPECT_EQ(area->IDMachines, (std::vector<int>{2, 1}));
        const std::vector<int> jobs(nurse->_l_End.begin(), nurse->_l_End.end());
        EXPECT_EQ(std::count(jobs.begin(), jobs.end(), 8), 2);
    }
}

// In hospital 6 a patient who is not sick is examined at a medical robot: it stands at the robot's
// place, and a doctor called to it walks to the robot, as to bed 7.
TEST_F(StationWiring, AMedicalRobotExaminesAtItsPlaceAndItsDoctorComesThere) {
    Play(6, 266);
    game::Devices* robot = device(32);
    ASSERT_TRUE(robot && robot->isUnlock);
    auto* station = dynamic_cast<game::DevicesMedicalRobot*>(robot);
    ASSERT_TRUE(station && station->PointCusCheckup());
    patients().InsCus(false);
    game::CusObject* cus = patients().LiveCus().back();
    cus->isNotSick = true;
    cus->SetCusRobotCheckup();
    ASSERT_EQ(robot->_cus.Get(), cus);
    EXPECT_EQ(cus->id_Bed, 7);
    const engine::Vec3 place = station->PointCusCheckup()->transform().position();
    EXPECT_NEAR(cus->transform().position().x, place.x, 1e-3f);
    EXPECT_NEAR(cus->transform().position().y, place.y, 1e-3f);
    EXPECT_TRUE(robot->_isWork);
    // The doctors' walk to "bed 7" ends beside the robot.
    game::DoctorController* doctors = game::DoctorController::Instance();
    ASSERT_TRUE(doctors && doctors->_pH.size() > 7 && doctors->_pH[7]);
    const engine::Vec3 stand = doctors->_pH[7]->transform().position();
    const engine::Vec3 at = robot->transform().position();
    EXPECT_LT(std::abs(stand.x - at.x) + std::abs(stand.y - at.y), 1.5f);
}

}  // namespace
}  // namespace layouts
