/*
 * Runs a patient's order bubble: it picks which order view to show and turns taps into doctor
 * calls or device clicks. Bed and sickness are read from the patient held in _cus, and the doctor
 * counts for that sickness live in DoctorController, shared by patients of the same kind. A doctor
 * tap checks the count, raises it, sends the doctor and then refresh the live bubbles. A service
 * order is drawn or reused, handed to the patient as Lst_IdOrder, and its test and record ids are
 * later replaced by results for the sickness.
 */
#include "game/patients/CusOrder.h"

#include <algorithm>

#include "engine/io/Random.h"
#include "game/audio/AudioManager.h"
#include "game/audio/Sound.h"
#include "game/core/GameConfigManager.h"
#include "game/core/GameSetting.h"
#include "game/core/HospitalTraits.h"
#include "game/daily/DataAchievement.h"
#include "game/data/DataManager.h"
#include "game/devices/DevicesBed.h"
#include "game/devices/DevicesController.h"
#include "game/devices/DevicesMedicalRecord.h"
#include "game/devices/DoctorController.h"
#include "game/patients/CusController.h"
#include "game/patients/CusObject.h"
#include "game/patients/LevelDriverCalls.h"
#include "game/patients/OrderIds.h"
#include "game/tutorial/TutorialManage.h"
#include "game/upgrade/GameData.h"

namespace game {
namespace {

DevicesBed* BedOf(int idBed) {
    DevicesController* registry = DevicesController::Instance();
    if (!registry || idBed < 0 || idBed >= static_cast<int>(registry->_Devices_Bed.size())) return nullptr;
    engine::GameObject* object = registry->_Devices_Bed[static_cast<std::size_t>(idBed)].Get();
    return object ? object->GetComponent<DevicesBed>() : nullptr;
}

// The list must not be empty; both callers test that first.
int DrawFrom(const std::vector<int>& list) {
    return list[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(list.size())))];
}

}  // namespace

void CusOrder::OnEnable() {
    if (engine::Button* b = _btnOrder_Doctor.Get()) b->onClick.Connect([this] { ClickOderDoctor(); });
    if (engine::Button* b = _btnOrder_Service.Get()) b->onClick.Connect([this] { ClickOderDevices(); });
    if (engine::Button* b = _btnOnBed.Get()) b->onClick.Connect([this] { SetClickBBSos(); });
    if (engine::Button* b = _btnOrder_CheckUp.Get()) b->onClick.Connect([this] { ClickBBCheckUp(); });
}

// Undoes OnEnable. Without it, showing the bubble again would connect a second handler and one tap
// would act twice.
void CusOrder::OnDisable() {
    for (auto* button : {&_btnOrder_Doctor, &_btnOrder_Service, &_btnOnBed, &_btnOrder_CheckUp})
        if (engine::Button* b = button->Get()) b->onClick.Clear();
}

// Doctors already called for this patient's sickness. Without a controller, patient or entry both
// this and GetMax give 0, so the test for a free doctor fails and no call is made.
int CusOrder::GetMin() const {
    DoctorController* doctors = DoctorController::Instance();
    const CusObject* cus = _cus.Get();
    int* value = doctors && cus ? doctors->MinOf(cus->id_Sick) : nullptr;
    return value ? *value : 0;
}

int CusOrder::GetMax() const {
    DoctorController* doctors = DoctorController::Instance();
    const CusObject* cus = _cus.Get();
    int* value = doctors && cus ? doctors->MaxOf(cus->id_Sick) : nullptr;
    return value ? *value : 0;
}

// Writes through the pointer into the controller's own count, so other patients with the same
// sickness see the rise at once.
void CusOrder::AddMin() {
    DoctorController* doctors = DoctorController::Instance();
    const CusObject* cus = _cus.Get();
    if (int* value = doctors && cus ? doctors->MinOf(cus->id_Sick) : nullptr) *value += 1;
}

// Takes the next gender from the front of the kind's queue, or 1 when the queue is empty. Call it
// after AddMin, because callers derive Idlight from the raised count.
void CusOrder::InsDoctor(bool Idlight) {
    DoctorController* doctors = DoctorController::Instance();
    const CusObject* cus = _cus.Get();
    if (!doctors || !cus) return;
    std::vector<int>* genders = doctors->GendersOf(cus->id_Sick);
    if (!genders) return;
    const int gender = genders->empty() ? 1 : genders->front();
    if (!genders->empty()) genders->erase(genders->begin());
    // The light follows the kind's count, not which light is free: the doctor that makes two uses light 1.
    doctors->InsDoctor(cus->id_Sick, gender, Idlight ? 1 : 0);
}

engine::Routine CusOrder::HideAfterDoctorCall() {
    PlayButton(Button::Doctor, "aniShowObjDoctorOff");
    co_await engine::WaitForSeconds(0.15f);
    ShowCanvas(false);
}

// Calls a doctor if the kind has one left. With one of two called, a tap raises the count to 2 and
// passes light 1; the next tap finds 2 < 2 false and goes to LevelNotDoctor. isClickOderDoctor is
// set on success alone, so a refused patient can be tapped again.
void CusOrder::ClickOderDoctor() {
    if (!isOderDoctor || isClickOderDoctor) return;
    CusObject* cus = _cus.Get();
    if (!cus) return;
    if (GetMin() < GetMax()) {
        isClickOderDoctor = true;
        if (cus->isSoS) {
            StartRoutine(IEDelayShowObjCoinBed());
            CheckAddScoreAchievement();
            // Stops the patience meter right away for an SOS patient; others are marked as calling
            // instead.
            cus->isDoctor = true;
            if (GameSetting::Type == 3 && objSmile && objSmile->activeSelf()) {
                GameSetting::totalSmile += 1;
                HudSetTextComplete(GameSetting::totalSmile, true);
            }
        } else {
            cus->isCallingDoctor = true;
            StartRoutine(HideAfterDoctorCall());
        }
        AddMin();
        if (DoctorController* doctors = DoctorController::Instance()) doctors->ID_Bed = cus->id_Bed;
        InsDoctor(GetMin() == 2);
        if (!HospitalTraits::IsRobotBed(cus->id_Bed))
            if (DevicesBed* bed = BedOf(cus->id_Bed)) bed->DelayClick();
    } else {
        LevelNotDoctor();
    }
    // The count is shared, so one call can change what other bubbles may offer. This runs after a
    // refusal too.
    if (CusController* spawner = CusController::Instance())
        for (CusObject* other : spawner->LiveCus())
            if (CusOrder* bubble = other->_CusOrder.Get()) bubble->SetImgOderDoctor();
}

// Tutorial form of the call: it skips the click guards, hides the canvas without a closing clip
// and calls SetDoctorOnBed itself.
void CusOrder::ClickOderDoctorTutorials() {
    CusObject* cus = _cus.Get();
    if (!cus || GetMin() >= GetMax()) return;
    isClickOderDoctor = true;
    ShowCanvas(false);
    AddMin();
    DoctorController* doctors = DoctorController::Instance();
    if (doctors) doctors->ID_Bed = cus->id_Bed;
    InsDoctor(GetMin() == 2);
    if (doctors) doctors->SetDoctorOnBed();
    if (DevicesBed* bed = BedOf(cus->id_Bed)) bed->DelayClick();
}

void CusOrder::DoctorCheckup() { OrderCheck(); }

void CusOrder::OrderCheck() {
    CusObject* cus = _cus.Get();
    if (!cus) return;
    // Range(0, 2) gives 0 or 1, so about half of these patients get an extra check-up item once
    // GamePlay117 is done.
    if (cus->isNotSick && engine::Random::Range(0, 2) == 1 && TutorialManage::HasTutorial("GamePlay117") &&
        !GameSetting::List_ID_OrderCheckUp.empty())
        cus->Lst_OrderCheck.push_back(DrawFrom(GameSetting::List_ID_OrderCheckUp));
    ShowCanvas(true);
    // Entries of 0 do not count, so a list holding nothing else shows no check-up view.
    const auto count =
        std::count_if(cus->Lst_OrderCheck.begin(), cus->Lst_OrderCheck.end(), [](int id) { return id != 0; });
    if (count > 0) {
        Sound(&AudioManager::PlaySoundPopupDoctorFace);
        SetShowObj(false, false, false, true, false, false);
        LayoutCheckUp();
        const int first = cus->Lst_OrderCheck.front();
        if (first == OrderIds::kMedicalRecord) OrderOrderMedicalRecords();
        if (first == OrderIds::kLabTest)
            if (DevicesBed* bed = BedOf(cus->id_Bed)) bed->LoadTubeTest(cus->id_Sick);
    } else if (!GameSetting::isUsingSuperMachine) {
        SetShowObj(false, false, false, false, false, false);
    }
}

// Draws the outcome of a robot check-up and returns it: 0 for nothing further, 1 for a check-up
// item, 2 for a doctor. The outcome is removed from the list it came from, so with {2, 1, 0} a
// draw of 1 leaves {2, 0} for the next call. An empty caller's list is replaced by a local one and
// stays empty.
int CusOrder::RobotCheckUp(bool isShowObjCoin, std::vector<int>& lst_random) {
    CusObject* cus = _cus.Get();
    if (!cus || !cus->isNotSick) return 0;
    const GameConfigManager* config = GameConfigManager::Instance();
    const int level = GameData::OnGetLevel();
    const int kham = config ? config->tableGameConfig.Lv_random_RobotKham : 0;
    const int kham2 = config ? config->tableGameConfig.Lv_random_RobotKham2 : 0;
    std::vector<int> fresh;
    std::vector<int>* list = &lst_random;
    if (list->empty()) {
        fresh = level < kham ? std::vector<int>{0, 1} : std::vector<int>{2, 1, 0};
        list = &fresh;
    }
    std::vector<int> forced;
    // At these two levels an unfinished tutorial fixes the outcome through a one-entry list, which
    // leaves the caller's list untouched. If both tests hold, the second one wins.
    if (level == kham2 && !TutorialManage::HasTutorial("GamePlay301")) {
        forced = {0};
        list = &forced;
    }
    if (level == kham && !TutorialManage::HasTutorial("GamePlay291")) {
        forced = {2};
        list = &forced;
    }
    const std::size_t pick =
        static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(list->size())));
    const int outcome = (*list)[pick];
    list->erase(list->begin() + static_cast<std::ptrdiff_t>(pick));
    ShowCanvas(true);
    if (outcome == 0) {
        SetShowObj(false, false, false, false, isShowObjCoin, false);
        return 0;
    }
    if (outcome == 2) {
        ShowOrderDoctor();
        SetShowObj(false, true, false, false, isShowObjCoin, false);
        return 2;
    }
    if (!GameSetting::List_ID_OrderCheckUp.empty())
        cus->Lst_OrderCheck.push_back(DrawFrom(GameSetting::List_ID_OrderCheckUp));
    if (!cus->Lst_OrderCheck.empty()) {
        Sound(&AudioManager::PlaySoundPopupDoctorFace);
        SetShowObj(false, false, false, true, isShowObjCoin, false);
        LayoutCheckUp();
        const int first = cus->Lst_OrderCheck.front();
        if (first == OrderIds::kMedicalRecord) OrderOrderMedicalRecords();
        if (first == OrderIds::kLabTest)
            if (DevicesBed* bed = BedOf(cus->id_Bed)) bed->LoadTubeTest(cus->id_Sick);
    } else if (!GameSetting::isUsingSuperMachine) {
        SetShowObj(false, false, false, false, isShowObjCoin, false);
    }
    return 1;
}

// Opens order 1, 2 or 3. An item list that is already filled is used as it is, and a draw is made
// for an empty one. The first item alone decides what is prepared at the bed or desk.
void CusOrder::OrderService(int type) {
    CusObject* cus = _cus.Get();
    if (!cus || type < 1 || type > 3) return;
    Sound(&AudioManager::PlaySoundPopupDoctorFace);
    CusObject::OrderList& list = type == 1 ? cus->LstOrder1 : type == 2 ? cus->LstOrder2 : cus->LstOrder3;
    if (list->empty() && !cus->RandomOrderCus(*list, 0, nullptr)) {
        // No item could be drawn: the order is dropped so the treatment goes on.
        cus->UpdateOrderFlags();
        return;
    }
    // Must come before the record step below, which searches Lst_IdOrder for the id to replace.
    cus->Lst_IdOrder = list;
    ShowCanvas(true);
    SetShowObj(false, false, true, false, false, false);
    // Off by default and turned on again for device orders, the ones that start with a tap on this
    // button.
    if (engine::Button* b = _btnOrder_Service.Get()) b->SetInteractable(false);
    LayoutService();
    const int first = list->front();
    if (OrderIds::IsDeviceOrder(first)) {
        if (engine::Button* b = _btnOrder_Service.Get()) b->SetInteractable(true);
        if (DevicesBed* bed = BedOf(cus->id_Bed)) bed->isStart = true;
    } else if (first == OrderIds::kMedicalRecord) {
        OrderOrderMedicalRecords();
    } else if (OrderIds::IsTubeOrder(first)) {
        if (DevicesBed* bed = BedOf(cus->id_Bed)) bed->LoadTubeTest(cus->id_Sick);
    }
}

void CusOrder::OrderTest() {
    SetShowObj(false, false, false, false, false, false);
    SetIDOrder();
}

// Replaces the first test id found and stops, so a list with a lab test and an evaluation test
// needs two calls.
void CusOrder::SetIDOrder() {
    CusObject* cus = _cus.Get();
    if (!cus) return;
    for (int& id : *cus->Lst_IdOrder) {
        if (id == OrderIds::kLabTest) {
            id = OrderIds::LabResult(cus->id_Sick);
            return;
        }
        if (id == OrderIds::kEvaluationTest) {
            id = OrderIds::EvaluationResult(cus->id_Sick);
            return;
        }
    }
}

void CusOrder::OrderOrderMedicalRecords() {
    CusObject* cus = _cus.Get();
    if (auto* desk = DevicesController::Find<DevicesMedicalRecord>(DeviceIds::kMedicalRecord); desk && cus) {
        desk->AddOrder(cus->id_Sick);
        desk->LoadOrder();
    }
    UIAndIDMedicalRecords();
}

// Swaps the record id for the one of the patient's sickness. The id changes even when the picture
// cannot be set, for example when id_Sick lies outside the sprite list.
void CusOrder::UIAndIDMedicalRecords() {
    CusObject* cus = _cus.Get();
    if (!cus) return;
    for (int& id : *cus->Lst_IdOrder)
        if (id == OrderIds::kMedicalRecord) {
            id = OrderIds::MedicalRecord(cus->id_Sick);
            CusController* spawner = CusController::Instance();
            if (engine::Image* image = _imgOrder.Get();
                image && spawner && cus->id_Sick >= 0 &&
                cus->id_Sick < static_cast<int>(spawner->_SpritesMedicalRecorde.size()))
                image->SetSprite(spawner->_SpritesMedicalRecorde[static_cast<std::size_t>(cus->id_Sick)]);
            return;
        }
}

void CusOrder::SetClickBBSos() {
    CusObject* cus = _cus.Get();
    if (!cus) return;
    if (cus->isSoS)
        ClickOderDoctor();
    else
        cus->SetOnMouseDown();
}

void CusOrder::ClickBBCheckUp() {
    CusObject* cus = _cus.Get();
    DevicesController* registry = DevicesController::Instance();
    if (!cus || !registry) return;
    // Device 13 does the check-up for ordinary beds; among robot beds, bed 7 uses device 32 and
    // the rest use 33.
    int id = 13;
    if (HospitalTraits::IsRobotBed(cus->id_Bed)) id = cus->id_Bed == 7 ? 32 : 33;
    if (Devices* device = registry->GetDevice(id)) device->ClickDevices();
}

// Counts when at least half the patience is left, with exactly 0.5 included.
void CusOrder::CheckAddScoreAchievement() {
    CusObject* cus = _cus.Get();
    if (!cus || cus->_fillAmount < 0.5f) return;
    if (DataModel* model = DataManager::GetDataModel()) model->achievement.StartAmbulanceTreatment(1);
}

// Clearing isClickOderDoctor matters most: while it is set, ClickOderDoctor ignores taps.
void CusOrder::LoadBoolCusOrder() {
    isClickOderDoctor = isOderDoctor = _isCheckAddCoin = isCheckShowSuggest = false;
}

}  // namespace game
