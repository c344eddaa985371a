// The nurse at a bed of a running level: serving tray items to the open order, the rings on the
// supplying devices when nothing matches, and cleaning the bed after the patient is discharged.
#include <gtest/gtest.h>

#include <vector>

#include "game/core/ConnectDB.h"
#include "game/devices/DevicesBed.h"
#include "game/events/racing/EventRacingManager.h"
#include "game/level/UIGameplay.h"
#include "game/nurse/NurseController.h"
#include "game/nurse/NurseMovement.h"
#include "game/patients/CusOrder.h"
#include "game/popups/effects/EffectController.h"
#include "game/upgrade/GameData.h"
#include "tests/support/LevelBench.h"

namespace {

using game::CusObject;
using game::DevicesBed;
using game::GameSetting;
using testsupport::BenchHospital;

class NurseServing : public testsupport::LevelBench {
protected:
    void SetUp() override {
        LevelBench::SetUp();
        HireDoctors({1, 2});
        SetPlayerLevel(8);
    }

    // One patient of sickness 1 on bed 1 with its doctor, asking for two items 5 from the water
    // station; the nurse of the level stands ready.
    CusObject* PatientAsking() {
        CusObject* cus = OneWaitingPatient();
        Tap(cus->gameObject());
        RunFor(0.2f);
        cus->_CusOrder->ClickOderDoctor();
        for (float t = 0; t < 10 && !cus->isCheckOrder; t += testsupport::kFrame) Frame();
        EXPECT_EQ(*cus->Lst_IdOrder, (std::vector<int>{5, 5}));

        auto* controller = hospital->AddComponent<game::NurseController>();
        nurse = controller->nurseMovement.Get();
        Frame();
        return cus;
    }
    // Serves every order of the stay until the patient is discharged and bed 1 is dirty.
    void DischargeAndDirty(CusObject* cus) {
        for (int order = 0; order < 3; ++order) {
            for (float t = 0; t < 30 && !cus->isCheckOrder; t += testsupport::kFrame) Frame();
            while (!cus->Lst_IdOrder->empty()) ServeItem(cus, 0);
        }
        for (float t = 0; t < 30 && bed(15)->isReady_Bed; t += testsupport::kFrame) Frame();
        ASSERT_FALSE(bed(15)->isReady_Bed);
        ASSERT_TRUE(bed(15)->isBedClean);
    }
    DevicesBed* bed(int id) const { return static_cast<DevicesBed*>(device(id)); }
    // She stands at the device's point and acts there, as on arrival.
    void ArriveAt(int id) {
        nurse->transform().SetPosition(registry().GetPointDevices(id)->transform().position());
        nurse->pointEnd = nurse->transform().position();
        nurse->isNurseReady = false;
        nurse->LoadNurseTake();
    }
    // The ring effect: a template whose copies are counted under each ring point.
    engine::GameObject* RingPointOf(int id) {
        if (!game::EffectController::Instance()) {
            auto* effects = engine::GameObject::Create("Effects")->AddComponent<game::EffectController>();
            engine::GameObject* ring = engine::GameObject::Create("Ring");
            ring->SetActive(false);
            effects->EffectInit.assign(4, {});
            effects->EffectInit[3] = ring;
        }
        engine::GameObject* point = engine::GameObject::Create("RingPoint", device(id)->gameObject());
        device(id)->_PointShowRing = point;
        return point;
    }

    game::NurseMovement* nurse = nullptr;
};

TEST_F(NurseServing, ServesTheMatchingItemAndKeepsTheRest) {
    CusObject* cus = PatientAsking();
    device(5)->_Revenue = 7;
    nurse->_lstIDMedicine_Tray = {3, 5};
    ArriveAt(15);
    EXPECT_EQ(nurse->iD_Devices, 15);
    EXPECT_EQ(nurse->idNurseInBed, 1);
    EXPECT_EQ(nurse->_lstIDMedicine_Tray, (std::vector<int>{3, 0}));
    EXPECT_EQ(*cus->Lst_IdOrder, (std::vector<int>{5}));
    EXPECT_EQ(cus->_CountCoinCus, 7);
    EXPECT_NE(nurse->_setnameAin, "OhNo");
    RunFor(0.5f);
    EXPECT_TRUE(nurse->isNurseReady);
}

TEST_F(NurseServing, TraySlotsMeetTheOrdersInOrder) {
    CusObject* cus = PatientAsking();
    JoinRacingEvent(1);
    device(1)->_Revenue = 3;
    device(5)->_Revenue = 7;
    struct Case {
        std::vector<int> tray, orders, trayAfter, ordersAfter;
        int coins, racing;
    };
    const Case cases[] = {
        // A test-tube order takes a tube from the patient into the first empty slot.
        {{0, 0}, {10}, {100, 0}, {101}, 0, 0},
        {{5, 0}, {10}, {5, 100}, {101}, 0, 0},
        {{9, 9}, {5, 5}, {9, 9}, {5, 5}, 0, 0},
        // Both served in tray order; only the shelf medicine counts for racing.
        {{1, 5}, {5, 1}, {0, 0}, {}, 10, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "tray " << c.tray[0] << "," << c.tray[1]);
        nurse->_lstIDMedicine_Tray = c.tray;
        *cus->Lst_IdOrder = c.orders;
        const int coins = cus->_CountCoinCus;
        ArriveAt(15);
        EXPECT_EQ(nurse->_lstIDMedicine_Tray, c.trayAfter);
        EXPECT_EQ(*cus->Lst_IdOrder, c.ordersAfter);
        EXPECT_EQ(cus->_CountCoinCus - coins, c.coins);
        EXPECT_EQ(game::EventRacingManager::score, c.racing);
        EXPECT_EQ(nurse->_setnameAin == "OhNo", c.trayAfter == c.tray);
        RunFor(1.5f);
    }
}

TEST_F(NurseServing, NoMatchRingsTheSuppliersForFourSeconds) {
    CusObject* cus = PatientAsking();
    engine::GameObject* point = RingPointOf(5);
    nurse->_lstIDMedicine_Tray = {3, 0};
    ArriveAt(15);
    EXPECT_EQ(nurse->_setnameAin, "OhNo");
    EXPECT_EQ(nurse->_lstIDMedicine_Tray, (std::vector<int>{3, 0}));
    EXPECT_EQ(*cus->Lst_IdOrder, (std::vector<int>{5, 5}));
    // One ring per open order on the water station.
    EXPECT_EQ(point->childCount(), 2);
    RunFor(3.9f);
    EXPECT_EQ(point->childCount(), 2);
    RunFor(0.2f);
    EXPECT_EQ(point->childCount(), 0);
}

TEST_F(NurseServing, CleansADirtyBedInTheLevelsCleaningTime) {
    CusObject* cus = PatientAsking();
    GameSetting::SpeedCleanBed = 2;
    nurse->_lstIDMedicine_Tray = {5, 5};
    DischargeAndDirty(cus);

    ArriveAt(15);
    EXPECT_EQ(nurse->_setnameAin, "clean3");
    EXPECT_TRUE(bed(15)->iscleaning);
    RunFor(1.9f);
    EXPECT_FALSE(bed(15)->isReady_Bed);
    RunFor(0.15f);
    EXPECT_TRUE(bed(15)->isReady_Bed);
    EXPECT_FALSE(bed(15)->iscleaning);
    EXPECT_EQ(GameSetting::countCleanBed, 1);
    // No jobs wait: she is ready 0.2 s after the cleaning.
    EXPECT_FALSE(nurse->isNurseReady);
    RunFor(0.25f);
    EXPECT_TRUE(nurse->isNurseReady);
    EXPECT_EQ(nurse->_lstIDMedicine_Tray, (std::vector<int>{5, 5}));
}

TEST_F(NurseServing, CleanMachineFinishesHerCleaningAtOnce) {
    CusObject* cus = PatientAsking();
    GameSetting::SpeedCleanBed = 5;
    DischargeAndDirty(cus);
    ArriveAt(15);
    RunFor(1);
    ASSERT_TRUE(bed(15)->isNurseClearActive);
    GameSetting::isUsingCleanMachine = true;
    nurse->UsingBoostClearMachine();
    GameSetting::isUsingCleanMachine = false;
    EXPECT_TRUE(bed(15)->isReady_Bed);
    EXPECT_FALSE(bed(15)->iscleaning);
    EXPECT_EQ(nurse->_setnameAin, "idle");
    RunFor(0.25f);
    EXPECT_TRUE(nurse->isNurseReady);
    // The stopped routine does not clean a second time when its wait would have ended.
    RunFor(5);
    EXPECT_EQ(GameSetting::countCleanBed, 1);
}

// The end of an unlimited rocket mid-level: the HUD hands the nurse her normal speed back.
TEST_F(NurseServing, AnExpiredUnlimitedRocketGivesTheNurseHerNormalSpeedBack) {
    PatientAsking();
    game::BoostItemData rocket;
    rocket.ID = 6;
    rocket.Effect = 2;
    game::ConnectDB::dictBooster.Set(6, rocket);
    GameSetting::isUsingRocket = true;
    nurse->LoadInfo();
    const float normal = game::GameData::GetSpeedNurse() + game::GameData::GetMoreAdsNurseSpeed();
    ASSERT_FLOAT_EQ(nurse->_speedNurse, normal * 2);
    auto* hud = engine::GameObject::Create("HUD")->AddComponent<game::UIGameplay>();
    hud->ResetUsingBoostRocketInfiEndTime();
    EXPECT_FALSE(GameSetting::isUsingRocket);
    EXPECT_FLOAT_EQ(nurse->_speedNurse, normal);
    EXPECT_FALSE(nurse->EffBoost && nurse->EffBoost->activeSelf());
    game::ConnectDB::dictBooster.Clear();
}

}  // namespace
