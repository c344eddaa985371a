// A patient's bed stay: its order times and items, machine returns, served items and the discharge.
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/io/Random.h"
#include "game/audio/AudioManager.h"
#include "game/audio/Sound.h"
#include "game/core/GameSetting.h"
#include "game/daily/DataAchievement.h"
#include "game/daily/PatientData.h"
#include "game/data/DataManager.h"
#include "game/devices/DevicesBed.h"
#include "game/devices/DevicesController.h"
#include "game/devices/DevicesECG.h"
#include "game/devices/DevicesSOS.h"
#include "game/devices/DoctorMovement.h"
#include "game/events/racing/EventRacingManager.h"
#include "game/patients/CusController.h"
#include "game/patients/CusManager.h"
#include "game/patients/CusObject.h"
#include "game/patients/OrderIds.h"
#include "game/services/ByteBrewTracking.h"
#include "game/services/MyFirebaseTracking.h"

namespace game {
namespace {

constexpr const char* kCategory = "CusObject";
// A fresh draw is tried this many times before an order with no drawable item is given up.
constexpr int kOrderDraws = 16;

// Gives null when the registry is absent, the index lies outside the bed list or the slot is
// empty. The callers here then skip the bed's part and still finish the patient's own steps.
DevicesBed* BedOf(int idBed) {
    DevicesController* registry = DevicesController::Instance();
    if (!registry || idBed < 0 || idBed >= static_cast<int>(registry->_Devices_Bed.size())) return nullptr;
    engine::GameObject* object = registry->_Devices_Bed[static_cast<std::size_t>(idBed)].Get();
    return object ? object->GetComponent<DevicesBed>() : nullptr;
}

// RandomOrderCus handles group 0 itself and dereferences this result untested, so
// OrderIds::GroupOf must not give a number without a case here.
const std::vector<int>* GroupList(int group) {
    switch (group) {
        case 1:
            return &GameSetting::Group1;
        case 2:
            return &GameSetting::Group2;
        case 3:
            return &GameSetting::Group3;
        default:
            return nullptr;
    }
}

}  // namespace

// Sets the bed times at which orders fall due, as fractions of the whole stay. With a stay of 12,
// two orders fall at 0.01 and 6, three at 0.01, 4 and 8. An unused order gets 0, which
// UpdateOrderFlags treats as done from the start. A Cus_NumOrder outside 0 to 3 keeps the earlier
// times.
void CusObject::LoadOrder() {
    Lst_IdOrder->clear();
    Lst_OrderCheck.clear();
    if (Type_Cus >= 0 && Type_Cus <= 2) {
        isNotSick = Type_Cus == 1;
        isSoS = Type_Cus == 2;
    }
    const float t = TimeHospitalBed_Cus;
    switch (Cus_NumOrder) {
        case 0:
            _Bed_Order1 = _Bed_Order2 = _Bed_Order3 = 0;
            break;
        case 1:
            // Slightly above zero, so that the first order does not count as done while timeBed is
            // still 0.
            _Bed_Order1 = 0.01f;
            _Bed_Order2 = _Bed_Order3 = 0;
            break;
        case 2:
            _Bed_Order1 = 0.01f;
            _Bed_Order2 = t / 2;
            _Bed_Order3 = 0;
            break;
        case 3:
            _Bed_Order1 = 0.01f;
            _Bed_Order2 = t / 3;
            _Bed_Order3 = 2 * t / 3;
            break;
        default:
            break;
    }
}

// A filled ListOrder is copied whole, and Count and ListGroup are then ignored. Otherwise Count
// items are drawn one by one from ListGroup, and the same item can come up twice. False means that
// nothing was added.
bool CusObject::RandomGroup(const std::vector<int>& ListGroup, int Count, std::vector<int>& ListOrderGroup,
                            const std::vector<int>* ListOrder) {
    if (ListOrder && !ListOrder->empty()) {
        ListOrderGroup.insert(ListOrderGroup.end(), ListOrder->begin(), ListOrder->end());
        return true;
    }
    if (ListGroup.empty()) return false;
    for (int i = 0; i < Count; ++i) {
        IDGrOrder =
            ListGroup[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(ListGroup.size())))];
        ListOrderGroup.push_back(IDGrOrder);
    }
    return true;
}

// A nonzero IdOrder fixes the order, while 0 asks the spawner for one. An id in group 0 is itself
// the item; an id in another group stands for one or more draws from that group's list.
bool CusObject::RandomOrderCus(std::vector<int>& ListOrderGroup, int IdOrder,
                               const std::vector<int>* ListOrder) {
    CusController* spawner = CusController::Instance();
    for (int attempt = 0; attempt < kOrderDraws; ++attempt) {
        const int id = IdOrder != 0 ? IdOrder : (spawner ? spawner->RandomOrder() : 0);
        IDNumOrder = id;
        const int group = OrderIds::GroupOf(id);
        if (group == 0) {
            if (id == 0) break;
            ListOrderGroup.push_back(id);
            return true;
        }
        if (RandomGroup(*GroupList(group), OrderIds::DrawsOf(id), ListOrderGroup, ListOrder)) return true;
        // A fixed id would meet the same empty group again, so further attempts are for spawner
        // draws alone.
        if (IdOrder != 0) break;
    }
    // Every drawable group was empty: the order is given up rather than drawn for ever.
    engine::Log::Error(kCategory, "patient " + std::to_string(idPatient) +
                                      ": no item could be drawn for order " +
                                      std::to_string(IdOrder != 0 ? IdOrder : IDNumOrder));
    return false;
}

// Marks each order whose time has been reached and never unmarks one. With times 0.01, 4 and 8 and
// timeBed at 5, the first two are done and the third stays as it was. Reaching at least one also
// clears isCheckOrder, so call this after an order ends.
void CusObject::UpdateOrderFlags() {
    if (timeBed >= _Bed_Order1) {
        isOrderDone_1 = true;
        isCheckOrder = false;
    }
    if (timeBed >= _Bed_Order2) {
        isOrderDone_2 = true;
        isCheckOrder = false;
    }
    if (timeBed >= _Bed_Order3) {
        isOrderDone_3 = true;
        isCheckOrder = false;
    }
}

void CusObject::DevicesCDFIFinish(int IDDevices) { MachineReturn(IDDevices, true); }

// Same return as DevicesCDFIFinish, except that an empty order list is accepted without a warning.
void CusObject::DevicesNoCarYesOrderFinish(int IDDevices) { MachineReturn(IDDevices, false); }

// Puts the patient back to bed after a machine. It removes the front entry of the order list,
// refreshes the done flags, frees the bed for its next click and moves the patient onto it. The
// device's revenue goes onto the patient's bill, and the order is counted as served even if the
// bed or device was not found.
void CusObject::MachineReturn(int IDDevices, bool warnEmpty) {
    DevicesController* registry = DevicesController::Instance();
    DevicesBed* bed = BedOf(id_Bed);
    Devices* device = registry ? registry->GetDevice(IDDevices) : nullptr;
    currentAnim.clear();
    if (CusOrder* bubble = _CusOrder.Get()) bubble->gameObject()->SetActive(false);
    if (device) device->_isReady = false;
    if (!Lst_IdOrder->empty())
        Lst_IdOrder->erase(Lst_IdOrder->begin());
    else if (warnEmpty)
        engine::Log::Warning(kCategory,
                             "Lst_IdOrder is empty when trying to RemoveAt(0). Check the order lifecycle.");
    UpdateOrderFlags();
    if (bed) {
        if (DoctorMovement* doctor = bed->_doctor.Get()) doctor->LoadWork();
        bed->LoadBlanketBed();
        if (GameSetting::isUsingSuperMachine)
            bed->DelayClick();
        else
            bed->isStart = false;
    }
    SetAnim(0, "lay", true, 1);
    SetLayer(id_Bed);
    if (bed)
        if (engine::GameObject* pos = bed->_PosOnBed.Get())
            transform().SetPosition(pos->transform().position());
    if (device) _CountCoinCus += device->_Revenue;
    if (CusController* spawner = CusController::Instance()) spawner->CountServedOrder();
}

// The happy clip's name differs between hospitals, and a hospital not listed here gets no new
// clip. The bed keeps isFinish_ECG set until ServeECGFinish clears it.
void CusObject::DevicesECGFinish() {
    const int hospital = GameSetting::IDHospital();
    if (hospital == 1 || hospital == 4 || hospital == 7)
        SetAnim(0, "idlehappy", true, 1);
    else if (hospital == 3 || hospital == 5)
        SetAnim(0, "Layhappy", true, 1);
    else if (hospital == 2)
        SetAnim(0, "Sithappy", true, 1);
    if (DevicesBed* bed = BedOf(id_Bed)) {
        bed->isFinish_ECG = true;
        bed->OrderItemECG(id_Sick, true);
    }
}

// Second half of the ECG, after DevicesECGFinish: it takes the patient back to bed, hides the
// result and ends the device's run. Unlike MachineReturn, it removes no entry from the order list
// and adds no revenue.
void CusObject::ServeECGFinish() {
    DevicesBed* bed = BedOf(id_Bed);
    currentAnim.clear();
    if (bed) {
        if (GameSetting::isUsingSuperMachine)
            bed->DelayClick();
        else
            bed->isStart = false;
    }
    SetAnim(0, "lay", true, 1);
    SetLayer(id_Bed);
    // Off the ECG's patient point, back under the spawner inside the hospital object, where every patient
    // lives and which the level's teardown removes with it.
    if (CusController* spawner = CusController::Instance())
        gameObject()->SetParent(spawner->gameObject(), true);
    if (bed) {
        if (engine::GameObject* pos = bed->_PosOnBed.Get())
            transform().SetPosition(pos->transform().position());
        // Position and scale are passed back as they stand, so this turns the patient to the bed's
        // angle and changes nothing else.
        transform().SetWorld(transform().position(), transform().lossyScale(),
                             bed->transform().worldRotationZ());
        bed->LoadBlanketBed();
        if (DoctorMovement* doctor = bed->_doctor.Get()) doctor->LoadWork();
        if (engine::GameObject* result = bed->_OrderEGC.Get()) result->SetActive(false);
        bed->isFinish_ECG = false;
    }
    if (auto* ecg = DevicesController::Find<DevicesECG>(DeviceIds::kEcg)) ecg->EndDevicesECG();
    UpdateOrderFlags();
}

// An entry of 0 in the order list counts as served. A list of {0, 5} adds the serving coins and
// returns, as one item is still open; {0, 0} adds them and goes on to close the order. An empty
// list also closes it, but without coins.
void CusObject::MedicineFinish() {
    int zeros = 0;
    for (int id : *Lst_IdOrder) zeros += id == 0;
    if (zeros > 0) _CountCoinCus += CusManager::_CoinServer;
    if (zeros != static_cast<int>(Lst_IdOrder->size())) return;
    // A whole order finished within one second of startOrderTime counts as a quick serve, unless
    // the robot service is in use.
    if (engine::Time::realtimeSinceStartup() - startOrderTime <= 1.f && !GameSetting::isUsingRobotService)
        GameSetting::countServedOrder1s += 1;
    if (CusController* spawner = CusController::Instance()) spawner->CountServedOrder();
    if (CusOrder* bubble = _CusOrder.Get()) bubble->StartRoutine(IeOffCusOrder());
    UpdateOrderFlags();
}

void CusObject::LoadNurseServe(int id) {
    if (CusOrder* bubble = _CusOrder.Get()) bubble->HideServed(false, id);
}

void CusObject::LoadNurseDoctorCheckup(int id) {
    if (CusOrder* bubble = _CusOrder.Get()) bubble->HideServed(true, id);
}

bool CusObject::CheckCusOrder() const {
    const CusOrder* bubble = _CusOrder.Get();
    return bubble && bubble->AnyOrderImageShown();
}

// With the doctor skill on, the bubble goes at once. Otherwise the closing clip gets 0.3 seconds
// first, and the bubble is fetched again because it may be gone by then.
engine::Routine CusObject::IeOffCusOrder() {
    CusOrder* bubble = _CusOrder.Get();
    if (!GameSetting::isUsingDoctorSkill) {
        if (bubble) bubble->PlayButton(CusOrder::Button::Service, "ShowBubbleObjOrderOff");
        co_await engine::WaitForSeconds(0.3f);
    }
    if ((bubble = _CusOrder.Get())) bubble->gameObject()->SetActive(false);
}

engine::Routine CusObject::IeOffCusOrderCheckUP() {
    if (CusOrder* bubble = _CusOrder.Get())
        bubble->PlayButton(CusOrder::Button::CheckUp, "ShowBubbleObjOrderOff-CheckUp");
    co_await engine::WaitForSeconds(0.3f);
    // The super machine keeps the bubble active after its closing clip.
    if (!GameSetting::isUsingSuperMachine)
        if (CusOrder* bubble = _CusOrder.Get()) bubble->gameObject()->SetActive(false);
}

// Discharges a healed patient. The scores and counters are booked before the wait, while the SOS
// bay and the patient's place in the spawner's list are held for 2.5 seconds so the happy clip can
// play. RemoveList comes last because the steps before it still read id_Bed and Index.
engine::Routine CusObject::CusFinishOrder() {
    Sound(&AudioManager::Sound_FinishCus);
    isOutBed = true;
    currentAnim.clear();
    if (CusOrder* bubble = _CusOrder.Get()) bubble->ShowObjCoinFinishOrder();
    if (isCheckNewPatient)
        if (engine::GameObject* effect = effectNewPatient.Get())
            effect->transform().SetLocalEulerAngles({-125, 0, 40});
    if (DevicesBed* bed = BedOf(id_Bed)) {
        // Three above the bed's own order, so a bed at 10 gives the patient 13.
        if (auto* renderer = bed->gameObject()->GetComponent<engine::Renderer2D>())
            sortingOrder = renderer->sortingOrder() + 3;
        if (engine::GameObject* out = bed->_PosOutBed.Get())
            transform().SetPosition(out->transform().position());
    }
    transform().SetLocalEulerAngles({0, 0, 0});
    SetAnim(0, "happy", false, 1);
    if (DataModel* model = DataManager::GetDataModel()) {
        model->achievement.HealPatients(1);
        model->happiness.AddTaskScore(3, 7, 1);
    }
    GameSetting::countTreatPatient += 1;
    EventRacingManager::AddScore(3, 1);
    SaveNewPatient();
    co_await engine::WaitForSeconds(2.5f);
    if (isSoS)
        if (DevicesSOS* bay = DevicesSOS::Instance()) bay->FinishSoS(id_Bed);
    MyFirebaseTracking::TrackCusServeDone(Index);
    ByteBrewTracking::Instance()->TrackCusServeDone({});
    if (CusController* spawner = CusController::Instance()) spawner->RemoveList(gameObject());
}

// A patient already in the stored collection or in the spawner's own list is skipped, so healing
// the same one twice does not add it again.
void CusObject::SaveNewPatient() {
    CusController* spawner = CusController::Instance();
    if (!spawner) return;
    const std::vector<int> collected = PatientData::GetListUnlockedPatient();
    auto has = [](const std::vector<int>& list, int id) {
        return std::find(list.begin(), list.end(), id) != list.end();
    };
    if (!has(collected, idPatient) && !has(spawner->lstSavedPatient, idPatient))
        spawner->SaveNewPatientToList(idPatient);
}

}  // namespace game
