// What NurseMovement does where items are given away: beds (with test tubes, the empty oxygen tank
// and cleaning), the check-up counter, the medical robots and the medicine shop. Serving is by equal
// ids; test-tube orders are never served from the tray.
#include <functional>
#include <vector>

#include "game/audio/AudioManager.h"
#include "game/audio/Sound.h"
#include "game/core/GameSetting.h"
#include "game/devices/DevicesBed.h"
#include "game/devices/DevicesController.h"
#include "game/devices/DevicesCounterCheckup.h"
#include "game/devices/DevicesCounterTest.h"
#include "game/devices/DevicesMedicalRobot.h"
#include "game/devices/DevicesMedicineStore.h"
#include "game/devices/DoctorMovement.h"
#include "game/events/racing/EventRacingManager.h"
#include "game/nurse/NurseController.h"
#include "game/nurse/NurseDeviceLookup.h"
#include "game/nurse/NurseItemSprites.h"
#include "game/nurse/NurseMovement.h"
#include "game/nurse/NurseSuggest.h"
#include "game/patients/CusManager.h"
#include "game/patients/CusObject.h"
#include "game/patients/OrderIds.h"

namespace game {
namespace {

constexpr float kOrderRingSeconds = nurse::kRingHintSeconds;

// Items that earn a racing point when served at a bed, the check-up counter or the shop.
bool ShelfMedicine(int item) { return item == 1 || item == 3 || item == 6 || item == 16; }

void LoadRevenue(int item) { CusManager::LoadRevenue(item); }

const std::vector<engine::Sprite>& TubeSprites() {
    // The function returns a reference, so the empty list is static and stays valid after the
    // call.
    static const std::vector<engine::Sprite> none;
    const CusController* spawner = CusController::Instance();
    return spawner ? spawner->_SpritesTube : none;
}

}  // namespace

DevicesBed* NurseMovement::BedOf(int idBed) const {
    DevicesController* registry = DevicesController::Instance();
    // Slot 0 is refused, so valid beds run from 1 to the list's size minus one. An empty slot also
    // gives null, and callers must test the result.
    if (!registry || idBed <= 0 || idBed >= static_cast<int>(registry->_Devices_Bed.size())) return nullptr;
    engine::GameObject* object = registry->_Devices_Bed[idBed].Get();
    return object ? object->GetComponent<DevicesBed>() : nullptr;
}

// The bed's state picks the action. A ready bed is served if it has both a patient and a doctor, a
// bed with isBedSoS set is refused, and any other bed gets cleaned. The walking-out pose is set
// first, so the pose of the chosen action replaces it.
void NurseMovement::NurseServe() {
    DevicesBed* bed = BedOf(idNurseInBed);
    if (!bed) return FailAction();
    AniServer(WalkOut, WalkOut, WalkOut, WalkOut, WalkOut, WalkOut, WalkOut);
    if (bed->isReady_Bed) {
        CusObject* cus = bed->_cus.Get();
        if (!cus || !bed->_doctor) {
            FailAction();
        } else {
            ServeOnBed(*bed, *cus);
        }
    } else if (bed->isBedSoS) {
        FailAction();
    } else {
        // The routine is kept so that UsingBoostClearMachine can stop it halfway.
        cleaning_ = StartRoutine(IELoadCleanBlanket());
    }
    // Checked after whichever branch ran, so one visit can serve the patient or start cleaning and
    // also take the tank.
    if (bed->isCheckOxiFinish) TakeOxi(220, 19);
}

// Tries each tray slot against the patient's whole order list, which is changed in place. Orders
// 10 and 25 are handled apart: they need an empty slot and put a tube into it. A slot holding 3
// against orders {10, 3} passes index 0, matches index 1 and leaves {10}. The count of served
// orders decides at the end whether the visit failed.
void NurseMovement::ServeOnBed(DevicesBed& bed, CusObject& cus) {
    std::vector<int>& orders = *cus.Lst_IdOrder;
    int served = 0;
    bool failed = false;
    for (int j = 0; j < static_cast<int>(_lstIDMedicine_Tray.size()); ++j) {
        for (int index = 0; index < static_cast<int>(orders.size()); ++index) {
            const int order = orders[static_cast<std::size_t>(index)];
            const int item = _lstIDMedicine_Tray[j];
            if (order != 10 && order != 25 && item != 0 && item == order) {
                if (bed.isFinish_ECG) cus.ServeECGFinish();
                LoadRevenue(item);
                _lstIDMedicine_Tray[j] = 0;
                if (ShelfMedicine(order)) EventRacingManager::AddScore(1, 1);
                bed.OrderOxi(index);
                // The order is zeroed first but erased last, because the calls in between still
                // use its index. Erasing earlier would make that index point to the next order or
                // past the end.
                orders[static_cast<std::size_t>(index)] = 0;
                cus.LoadNurseServe(index);
                cus.MedicineFinish();
                ResetMedicine();
                orders.erase(orders.begin() + index);
                ++served;
            } else if ((order == 10 || order == 25) && item == 0) {
                // The tube carries its own id, 100 for order 10 and 250 for order 25, so it cannot
                // equal the order it was taken for.
                const int tube = order == 10 ? 100 : 250;
                _cus_id_Stick = cus.id_Sick;
                TakeTestTube(tube, cus.id_Sick);
                if (bed._testTube) bed._testTube->SetActive(false);
                if (CusOrder* bubble = cus._CusOrder.Get()) bubble->OrderTest();
                if (auto* lab = DevicesController::Find<DevicesCounterTest>(DeviceIds::kLabCounter))
                    lab->AddOrder(tube, cus.id_Sick, cus._CusOrder.Get(), !lab->_isWork);
                // One closing pause is enough for a visit. If something was served before, its
                // pause is already running, for medicines through ResetMedicine.
                if (served == 0) StartRoutine(IELoadDefault(0.2f, false));
                ++served;
            }
        }
        // One failure pose per visit, however many slots find nothing to serve.
        if (orders.empty() && served == 0 && !bed.isCheckOxiFinish && !failed) {
            FailAction();
            failed = true;
        }
    }
    // Taking the tank counts as a success, so it prevents both the hint and the failure pose. The
    // failed flag stops a second pose after the one in the loop.
    if (served == 0 && !bed.isCheckOxiFinish) {
        if (NurseSuggest* suggest = _NurseSuggest.Get())
            suggest->NotificationOrder(orders, kOrderRingSeconds);
        if (!failed) FailAction();
    }
}

void NurseMovement::TakeTestTube(int ID_Medicine, int idSick) {
    if (CheckTrayFull()) {
        SetShowTray(false, false, false, false, false);
        return;
    }
    InsMedicine(ID_Medicine, TubeSprites(), idSick);
}

void NurseMovement::TakeOxi(int ID_Medicine, int idSpr) {
    DevicesBed* bed = BedOf(idNurseInBed);
    if (!bed) return;
    // On a ready bed the closing pause starts here. On any other bed the cleaning or the failure
    // begun by NurseServe ends the visit.
    if (bed->isReady_Bed) StartRoutine(IELoadDefault(0.1f, false));
    if (!CheckTrayFull()) {
        InsMedicine(ID_Medicine, NurseItemSprites::Service(), idSpr);
        // The bed gives up the tank only once it is on the tray, so a full tray leaves it there
        // for a later visit.
        bed->TakeOrderOxi();
    } else if (!bed->isReady_Bed) {
        FailAction();
    }
    SetShowTray(false, false, false, false, false);
}

engine::Routine NurseMovement::IELoadCleanBlanket() {
    NurseController* controller = NurseController::Instance();
    // Fixed at the start of cleaning and used by IEDelayCleanBlanket at its end, so jobs queued in
    // between do not shorten the pause.
    timeLoadCleanBlanket = (!controller || controller->_l_End.empty()) ? 0.2f : 0.01f;
    SetShowTray(false, false, false, false, false);
    isNurseBusy = true;
    const int idBed = idNurseInBed;
    // Held as a handle and fetched again after the wait, since the bed may be gone by then.
    engine::Handle<DevicesBed> bed = BedOf(idBed);
    // She moves to the bed's cleaning spot if there is one and otherwise works where she stands.
    // FinishCleaning puts her back at pointEnd.
    if (controller && idBed < static_cast<int>(controller->_List_PointCleanBlanket.size()))
        if (engine::GameObject* spot = controller->_List_PointCleanBlanket[idBed].Get())
            transform().SetPosition(spot->transform().position());
    SetAnim(0, clean3, true, 1);
    const float seconds = GameSetting::SpeedCleanBed;
    if (bed) {
        bed->iscleaning = true;
        // The animation speed falls as cleaning takes longer: 2 seconds give 0.4 and 4 seconds
        // give 0.2. A duration of zero would divide by zero, so it uses 1.
        bed->AniReload(seconds > 0 ? 0.8f / seconds : 1, seconds);
    }
    co_await engine::WaitForSeconds(seconds);
    // Cleared before anything else, so that UsingBoostClearMachine does not try to stop a routine
    // whose wait is over.
    cleaning_ = {};
    // With the machine in use, UsingBoostClearMachine calls FinishCleaning itself, and going on
    // here would finish the bed twice.
    if (GameSetting::isEndGame || GameSetting::isUsingCleanMachine) co_return;
    FinishCleaning(bed.Get());
}

// Shared ending of timed and boosted cleaning. A null bed skips the bed's part only, so the nurse
// still returns to her place and is released after the pause.
void NurseMovement::FinishCleaning(DevicesBed* bed) {
    Sound(&AudioManager::StopSoundBed);
    transform().SetPosition(pointEnd);
    if (bed) {
        bed->CleanBlanket();
        bed->EffCleanBed();
        bed->iscleaning = false;
    }
    if (isNurseBusy && !isNurseReady && !GameSetting::isEndGame) SetAnim(0, idle, true, 1);
    SetShowTray(true, false, false, false, false);
    StartRoutine(IEDelayCleanBlanket());
}

engine::Routine NurseMovement::IEDelayCleanBlanket() {
    co_await engine::WaitForSeconds(timeLoadCleanBlanket);
    if (NurseController* controller = NurseController::Instance()) controller->SetPoint();
    isNurseReady = true;
    isNurseBusy = false;
}

void NurseMovement::UsingBoostClearMachine() {
    if (!GameSetting::isUsingCleanMachine) return;
    // The timed routine has to stop before FinishCleaning runs, or it would wake later and finish
    // the same bed again.
    if (cleaning_) StopRoutine(cleaning_);
    cleaning_ = {};
    FinishCleaning(BedOf(idNurseInBed));
}

// Matches tray slots to orders for the counter, the robots and the shop, and returns how many were
// served. The callers choose whether revenue and racing points are given and use the callback to
// update their own device. The callback runs once the order is zeroed but before ResetMedicine.
int NurseMovement::ServeCounterOrders(std::vector<int>& orders, bool payRevenue, bool racing,
                                      const std::function<void(int index)>& served) {
    int count = 0;
    for (int j = 0; j < static_cast<int>(_lstIDMedicine_Tray.size()); ++j)
        for (int index = 0; index < static_cast<int>(orders.size()); ++index) {
            const int item = _lstIDMedicine_Tray[j];
            const int order = orders[static_cast<std::size_t>(index)];
            // Served orders and empty slots are both 0, so without the first test they would match
            // each other. With tray {0, 5} and orders {5, 0}, slot 0 is skipped, slot 1 serves
            // index 0, and the emptied slot then passes index 1, giving a count of 1.
            if (item <= 0 || item != order) continue;
            if (payRevenue) LoadRevenue(order);
            _lstIDMedicine_Tray[j] = 0;
            if (racing && ShelfMedicine(order)) EventRacingManager::AddScore(1, 1);
            // The list keeps its length: the counter tells a finished patient by all zeros.
            orders[static_cast<std::size_t>(index)] = 0;
            served(index);
            ResetMedicine();
            ++count;
        }
    return count;
}

void NurseMovement::CounterCheckup() {
    // The sixth name belongs to hospital 6, the one place where she turns right at this counter.
    AniServer(WalkLeft, WalkLeft, WalkLeft, WalkLeft, WalkLeft, WalkRight, WalkLeft);
    auto* counter = DevicesController::Find<DevicesCounterCheckup>(DeviceIds::kCheckupCounter);
    if (!counter || !counter->_isCheckOrder) return FailAction();
    // The handle is resolved anew for each served item, because finishing an earlier order may
    // already have let the patient go.
    engine::Handle<CusObject> patient = counter->_cus;
    std::vector<int>& orders = counter->Lst_IdOrder();
    // This counter gives racing points for shelf medicines but pays no revenue at this step. The
    // robots do the reverse and the shop does both.
    const int served = ServeCounterOrders(orders, false, true, [&](int index) {
        if (CusObject* cus = patient.Get()) cus->LoadNurseDoctorCheckup(index);
        counter->ServeFinishOrder();
    });
    // With at least one item served, the pause started through ResetMedicine ends the visit.
    // Otherwise the failure pose does, and the hint shows what is still wanted.
    if (served > 0) return;
    FailAction();
    if (NurseSuggest* suggest = _NurseSuggest.Get()) suggest->NotificationOrder(orders, kOrderRingSeconds);
}

void NurseMovement::MedicalRobot(int idDevices) {
    AniServer(WalkLeft, WalkLeft, WalkLeft, WalkLeft, WalkLeft, WalkRight, WalkLeft);
    auto* robot = DevicesController::Find<DevicesMedicalRobot>(idDevices);
    // A robot without an open order is treated as a failed visit before its list is touched.
    if (!robot || !robot->_isCheckOrder) return FailAction();
    engine::Handle<CusObject> patient = robot->_cus;
    std::vector<int>& orders = robot->Lst_IdOrder();
    const int served = ServeCounterOrders(orders, true, false, [&](int index) {
        if (CusObject* cus = patient.Get()) cus->LoadNurseDoctorCheckup(index);
        robot->ServeFinishOrder();
    });
    if (served > 0) return;
    FailAction();
    if (NurseSuggest* suggest = _NurseSuggest.Get()) suggest->NotificationOrder(orders, kOrderRingSeconds);
}

void NurseMovement::NurseServeMedicineStore() {
    AniServer(WalkOut, WalkOut, WalkOut, WalkOut, WalkOut, WalkRight, WalkOut);
    auto* shop = DevicesController::Find<DevicesMedicineStore>(DeviceIds::kMedicineStore);
    if (!shop || !shop->_isCusOrder) return FailAction();
    // Each served item's closing pause comes with ResetMedicine.
    const int served = ServeCounterOrders(shop->Lst_IdOrder, true, true, [shop](int index) {
        shop->LoadNurseServe(index);
        shop->NurseServeFinish();
    });
    if (served > 0) return;
    if (NurseSuggest* suggest = _NurseSuggest.Get())
        suggest->NotificationOrder(shop->Lst_IdOrder, kOrderRingSeconds);
    FailAction();
}

}  // namespace game
