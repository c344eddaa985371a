// A patient under the freeze and robot-service boosters, its pause pose and restore, and its walk out
// of the waiting area once the level has ended.
#include "engine/core/Time.h"
#include "game/core/GameSetting.h"
#include "game/core/HospitalTraits.h"
#include "game/devices/Devices.h"
#include "game/devices/DevicesBed.h"
#include "game/devices/DevicesController.h"
#include "game/devices/DevicesCounterCheckup.h"
#include "game/devices/DevicesCounterTest.h"
#include "game/devices/DevicesECG.h"
#include "game/devices/DevicesEvaluateTest.h"
#include "game/devices/DevicesMedicalRobot.h"
#include "game/events/racing/EventRacingManager.h"
#include "game/patients/CusController.h"
#include "game/patients/CusManager.h"
#include "game/patients/CusObject.h"
#include "game/patients/OrderIds.h"
#include "game/popups/effects/EffectController.h"
#include "game/services/ByteBrewTracking.h"

namespace game {
namespace {

// Answers null for a missing registry, an index outside the bed list, an empty handle or an object
// without the component, so callers have a single pointer to test.
DevicesBed* BedAt(int idBed) {
    DevicesController* registry = DevicesController::Instance();
    if (!registry || idBed < 0 || idBed >= static_cast<int>(registry->_Devices_Bed.size())) return nullptr;
    engine::GameObject* object = registry->_Devices_Bed[static_cast<std::size_t>(idBed)].Get();
    return object ? object->GetComponent<DevicesBed>() : nullptr;
}

// The walk-out passes the patient's own position as fallback. A missing point then becomes a
// target at distance zero, which StepTowards reports as reached, so the leg ends instead of
// stalling.
engine::Vec3 PositionOf(const engine::Handle<engine::GameObject>& object, engine::Vec3 fallback) {
    engine::GameObject* g = object.Get();
    return g ? g->transform().position() : fallback;
}

}  // namespace

// The remaining time, the fraction and the bubble's bar are refilled together so that they agree.
// The band flags and the pose stay as they are, unlike in UseBoostFreeze.
void CusObject::ResetTimeUsingFreeze() {
    timeCus = TimeWait_Cus;
    _fillAmount = 1;
    if (CusOrder* bubble = _CusOrder.Get()) {
        if (engine::Image* image = bubble->_imgProcess.Get()) image->SetFillAmount(1);
        if (GameSetting::Type == 3) bubble->ShowSmile(true);
    }
}

// Besides refilling the meter, this puts the patient back in the first band: a fraction of 1 is
// green by BandOf, so the yellow and red flags are cleared along with it. It does not set isFreeze
// itself.
void CusObject::UseBoostFreeze() {
    CusOrder* bubble = _CusOrder.Get();
    if (bubble) {
        bubble->SetProcess(1, "00ff00");
        bubble->ShowWeather(false);
    }
    ShowBoostEffect(true);
    _fillAmount = 1;
    // isAnimBoost keeps a repeated boost from restarting the clip. The SOS pose wins over the
    // chair, and the chair over standing.
    if (!isAnimBoost && isShowOrderProcess) {
        SetAnim(0, isSoS ? "lay" : isInChair ? "sit" : "order2", true, 1);
        isAnimBoost = true;
    }
    timeCus = TimeWait_Cus;
    isAcsionYellow = isAcsionRed = false;
    isAcsionBlue = true;
    _CoinBed = GameSetting::CoinBed;
    _SmileBedvCheck = GameSetting::SmileBedvCheck;
    if (bubble) {
        if (GameSetting::Type == 3) bubble->ShowSmile(true);
        bubble->StopAnimAngry();
    }
}

void CusObject::UsingBoostDoctorSkill() { LoadOrder(); }

// Only the icons visible at this moment are animated. The serving happens half a second of game
// time later in IeRobotServe, and isAnimServe stays set until that routine has finished.
void CusObject::UseBoostRobotService(engine::Vec3 from) {
    isAnimServe = true;
    if (CusOrder* bubble = _CusOrder.Get())
        if (EffectController* effects = EffectController::Instance())
            for (const auto* handle :
                 {&bubble->_imgOrder, &bubble->_imgOrder2, &bubble->_imgOrder3, &bubble->_imgOrderCheckup,
                  &bubble->_imgOrderCheckup2, &bubble->_imgOrderCheckup3})
                if (engine::Image* image = handle->Get(); image && image->gameObject()->activeInHierarchy())
                    effects->MoveObject(image->gameObject(), from, image->transform().position(), 1, 0.5f, 0,
                                        {});
    StartRoutine(IeRobotServe());
}

engine::Routine CusObject::IeRobotServe() {
    co_await engine::WaitForSeconds(0.5f);
    // Taken after the wait, so the order open now is the one served. It is a reference to the
    // shared list, so the edits below also show in the rolled order it belongs to.
    std::vector<int>& order = *Lst_IdOrder;
    if (!order.empty()) {
        // Only the front entry decides which device is tidied up, and it is read before the loop
        // erases it. An order {10, 2} hides the test tube but leaves the bed's isStart alone.
        const int first = order.front();
        DevicesBed* bed = BedAt(id_Bed);
        if (first > 109) {
            if (auto* ecg = DevicesController::Find<DevicesECG>(DeviceIds::kEcg)) ecg->NurseTakeDevicesECG();
            ServeECGFinish();
        } else if (first == 10 || first == 25) {
            if (bed)
                if (engine::GameObject* tube = bed->_testTube.Get()) tube->SetActive(false);
        } else if (first == 2 || first == 11 || first == 18 || first == 23) {
            if (bed) bed->isStart = false;
        }
        // Last to first, so the final serve is the one that completes the order.
        for (int i = static_cast<int>(order.size()) - 1; i >= 0 && i < static_cast<int>(order.size()); --i) {
            const int item = order[static_cast<std::size_t>(i)];
            // A zero is an entry already served; it earns nothing again and stays in the list.
            if (item == 0) continue;
            CusManager::LoadRevenue(item);
            if (item == 1 || item == 3 || item == 6 || item == 16) EventRacingManager::AddScore(1, 1);
            // Zeroed before MedicineFinish and erased after it, so that call finds the served slot
            // empty and the list still at its old length. By this loop's own writes {3, 0, 6}
            // becomes {3, 0, 0}, then {3, 0}, and finally {0}.
            order[static_cast<std::size_t>(i)] = 0;
            MedicineFinish();
            order.erase(order.begin() + i);
        }
    }
    // Outside the test for an empty bed order, because a patient at the check-up has its work in
    // Lst_OrderCheck instead.
    ServeStationsBoost();
    isAnimServe = false;
}

// The lab and evaluation counters are served whenever their own queues hold something, whatever
// this patient ordered. The check-up part depends on this patient's Lst_OrderCheck.
void CusObject::ServeStationsBoost() {
    DevicesController* registry = DevicesController::Instance();
    if (!registry) return;
    const bool hospital6 = HospitalTraits::HasMedicalRobots();
    if (auto* lab = DevicesController::Find<DevicesCounterTest>(DeviceIds::kLabCounter);
        lab && !lab->_LstCusOrder.empty())
        lab->ServeFinishOrderBoost();
    if (hospital6 && registry->_Devices_All.size() > 31)
        for (int id : {31, 32})
            if (auto* evaluation = DevicesController::Find<DevicesEvaluateTest>(id);
                evaluation && !evaluation->Lst_IdOrder.empty())
                evaluation->ServeFinishOrderBoost();
    if (Lst_OrderCheck.empty()) return;
    if (hospital6) {
        for (int id : {32, 33})
            if (auto* robot = DevicesController::Find<DevicesMedicalRobot>(id))
                robot->ServeFinishOrderBoost();
    } else if (auto* counter = DevicesController::Find<DevicesCounterCheckup>(DeviceIds::kCheckupCounter)) {
        counter->ServeFinishOrderBoost();
    }
}

// Patients who lie, sit or are in the check-up keep their pose. isP stops later frames from
// restarting the clip, and isResetAnim tells RestorePose that there is something to undo.
void CusObject::PausePose() {
    if (isCheckup || isCusCheckup || isSleep || isInChair || isSoS || isP) return;
    if (GameSetting::isEndGame && isInBar) return;
    SetAnim(0, "order2", true, 2);
    isP = true;
    isResetAnim = true;
}

void CusObject::AniPause() { PausePose(); }

// A leaving patient is turned towards the way out and the frame is given up. A patient stopped in
// mid-walk gets its walkMark clip back and the frame goes on. With neither flag set, isResetAnim
// stays set and the test is repeated.
bool CusObject::RestorePose() {
    if (!isResetAnim) return false;
    if (isLeave) {
        if (CusController* spawner = CusController::Instance())
            SetRotation(transform().position(), PositionOf(spawner->_PointOut, transform().position()));
        isResetAnim = false;
        return true;
    }
    if (isGoOn) {
        if (!walkMark.empty()) SetAnim(0, walkMark, true, 2);
        isResetAnim = false;
    }
    return false;
}

// Advances one leg by one step per call and answers true only on calls after the arrival.
// outWinLegStarted_ is shared by the legs, so they must run strictly one after another. A negative
// sorting order means keep the current one.
bool CusObject::OutWinLeg(engine::Vec3 target, bool& done, int sortingOnFirstStep) {
    if (done) return true;
    if (!outWinLegStarted_) {
        outWinLegStarted_ = true;
        if (sortingOnFirstStep >= 0) sortingOrder = sortingOnFirstStep;
        SetRotation(transform().position(), target);
    }
    if (StepTowards(target, 1.5f)) {
        done = true;
        outWinLegStarted_ = false;
    }
    // A leg's last step ends the frame; the next leg starts on the next one.
    return false;
}

// Meant to be called every frame: each call runs down the chain of legs from the top, passes the
// finished ones by their flags and returns at the first unfinished one.
void CusObject::CusOutWin() {
    CusController* spawner = CusController::Instance();
    if (!outWinBegun_) {
        outWinBegun_ = true;
        // Ends the loop in IEMoveTo and makes CusMoveOut return at once, so that no other walk
        // pulls at the patient.
        isOutCusWin = true;
        // Decided once, so the route cannot change halfway if isCusCheckup does. Hospital 1 has no
        // check-up legs here.
        outWinFromCheckup_ = isCusCheckup && GameSetting::IDHospital() != 1;
        // Reported once, as the walk-out begins, not on every frame of it.
        if (ByteBrewTracking* tracking = ByteBrewTracking::Instance())
            tracking->TrackCusOut({{"StateMove", "MoveGamewin"}});
    }
    if (!spawner) return;
    const engine::Vec3 here = transform().position();
    if (outWinFromCheckup_ && !isOutWin4) {
        const int hospital = GameSetting::IDHospital();
        const int layer = spawner->LayerCusInts;
        struct Legs {
            int firstOrder, exitIndex, exitOrder;
        };
        // Hospital 5 ends both legs at the check-up exit; hospital 6 keeps its order on the first leg.
        Legs legs{-1, -1, -1};
        // In hospital 3, for example, the patient walks to _PointOutQK at order 23 and then to
        // _OffPoint[3] at order LayerCusInts. An unlisted hospital keeps its order and has no
        // second leg.
        switch (hospital) {
            case 2:
                legs = {23, 5, 23};
                break;
            case 3:
                legs = {23, 3, layer};
                break;
            case 4:
                legs = {31, 2, layer};
                break;
            case 5:
                legs = {layer + 1, -1, -1};
                break;
            case 6:
                legs = {-1, 6, layer + 1};
                break;
            case 7:
                legs = {25, 5, 25};
                break;
            default:
                break;
        }
        if (!OutWinLeg(PositionOf(spawner->_PointOutQK, here), isOutWin3, legs.firstOrder)) return;
        // Without a usable exit the second leg counts as done, and the same call goes on to the
        // entry point.
        if (legs.exitIndex < 0 || legs.exitIndex >= static_cast<int>(spawner->_OffPoint.size())) {
            isOutWin4 = true;
        } else {
            const engine::Vec3 exit =
                PositionOf(spawner->_OffPoint[static_cast<std::size_t>(legs.exitIndex)], here);
            if (!OutWinLeg(exit, isOutWin4, legs.exitOrder)) return;
        }
    }
    if (!OutWinLeg(PositionOf(spawner->_pointIn, here), isOutWin1, -1)) return;
    if (!OutWinLeg(PositionOf(spawner->_PointOut, here), isOutWin2, -1)) return;
    // Reached on the call after the one that arrived at _PointOut. It destroys the patient's
    // object, so it has to stay the last step.
    CusOut();
}

}  // namespace game
