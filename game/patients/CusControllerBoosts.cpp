// The spawner under the in-level boosters, the resume and restart hooks, and the tutorial's scripted
// patients.
#include <algorithm>

#include "engine/core/Log.h"
#include "engine/io/Random.h"
#include "engine/render/Screen.h"
#include "game/core/GameSetting.h"
#include "game/core/HospitalTraits.h"
#include "game/daily/PatientData.h"
#include "game/devices/DevicesController.h"
#include "game/devices/DevicesMedicineStore.h"
#include "game/level/GameController.h"
#include "game/nurse/NurseMovement.h"
#include "game/patients/CusController.h"
#include "game/patients/CusManager.h"
#include "game/services/MyFirebaseTracking.h"

namespace game {
namespace {

// Null without a driver, and also when the driver's nurse component is of another type, so callers
// test the result.
NurseMovement* Nurse() {
    GameController* driver = GameController::Instance();
    return driver ? dynamic_cast<NurseMovement*>(driver->_NurseMovement.component()) : nullptr;
}

bool Contains(const std::vector<int>& list, int id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

// Takes one `id` out of a group pool, keeping its count in step.
void TakeFromPool(std::vector<int>& pool, std::vector<int>& counts, std::size_t countIndex, int id) {
    const auto it = std::find(pool.begin(), pool.end(), id);
    // An id that is not in the pool leaves the count alone; otherwise the two would drift apart.
    if (it == pool.end()) return;
    pool.erase(it);
    if (countIndex < counts.size()) counts[countIndex] -= 1;
}

}  // namespace

// Collects the open orders only to learn whether there is anything to serve. With none among the
// patients or in the shop it returns before callBack, so the caller can tell from the missing call
// that the boost did not start.
void CusController::UseBootRobotService(engine::Vec3 pos, std::function<void()> callBack) {
    Lst_ALlOrderLstCus.clear();
    for (CusObject* cus : LiveCus()) {
        const auto& open = *cus->Lst_IdOrder;
        // A list that starts with 0 does not count as an open order.
        if (!open.empty() && open.front() != 0)
            Lst_ALlOrderLstCus.insert(Lst_ALlOrderLstCus.end(), open.begin(), open.end());
        Lst_ALlOrderLstCus.insert(Lst_ALlOrderLstCus.end(), cus->Lst_OrderCheck.begin(),
                                  cus->Lst_OrderCheck.end());
    }
    if (Lst_ALlOrderLstCus.empty() && !ShopHasOrder()) return;
    if (callBack) callBack();
    // The busy devices are finished or reloaded once per start: reloading them on every frame of the
    // boost would wipe the lab's and the record desk's work for as long as it lasts.
    if (DevicesController* registry = DevicesController::Instance()) registry->LoadUseBootRobotServiceStart();
    LoadUseBootRobotService(pos);
    // The list was needed only for the test above and is left empty for the next use.
    Lst_ALlOrderLstCus.clear();
}

DevicesMedicineStore* CusController::ShopWithOrder() {
    if (!HospitalTraits::HasShopCustomers()) return nullptr;
    DevicesMedicineStore* shop = DevicesMedicineStore::Instance();
    // Both conditions are needed: the flag alone could stand with an empty list, and callers rely
    // on a non-null shop having something to serve.
    return shop && shop->_isCusOrder && !shop->Lst_IdOrder.empty() ? shop : nullptr;
}

void CusController::LoadUseBootRobotService(engine::Vec3 pos) {
    if (NurseMovement* nurse = Nurse()) nurse->NurseUseBootRobotService();
    // Runs every frame of the boost, so an order that opens meanwhile is served in the frame it opens.
    for (CusObject* cus : LiveCus())
        if ((cus->isCheckOrder || !cus->Lst_OrderCheck.empty()) && !cus->isAnimServe)
            cus->UseBoostRobotService(pos);
    // The shop's serve empties its order at once, so a served order is never served twice.
    if (DevicesMedicineStore* shop = ShopWithOrder()) shop->UseBoostRobotService(pos);
}

void CusController::ResetTimeUsingFreeze() {
    for (CusObject* cus : LiveCus())
        if (cus->isShowOrderProcess) cus->ResetTimeUsingFreeze();
}

// Moves each patient's timeCus forward by a share of that patient's own TimeWait_Cus. With a wait
// of 40 and timeCus at 10, 50 percent adds 20 and gives 30; 100 percent sets it to 40 whatever it
// was.
void CusController::UseNMP(int percent) {
    for (CusObject* cus : LiveCus()) {
        cus->isAcsionBlue = cus->isAcsionYellow = cus->isAcsionRed = false;
        if (percent > 99)
            cus->timeCus = cus->TimeWait_Cus;
        else
            cus->timeCus += cus->TimeWait_Cus * static_cast<float>(percent) / 100.f;
    }
}

// Patients in a chair and emergencies keep their flags, since they are not walking to a waiting
// slot.
void CusController::LoadCusPause() {
    for (CusObject* cus : LiveCus())
        if (!cus->isInChair && !cus->isSoS) cus->isCheckMove = cus->isO = cus->isP = false;
}

// Empties the level of patients and draws, then loads it again. Lst_AllSick is cleared here
// because SetDefault does not touch it, and old sicknesses would otherwise stay in front of the
// new draw.
void CusController::RestartCus() {
    for (auto* list : {&Lst_Sick, &Lst_Check, &Lst_SOS, &Lst_IDSick, &Lst_AllNumCusOrder, &Lst_ALLTypeCus,
                       &Lst_AllSick, &Lst_ALlOrderLstCus})
        list->clear();
    for (CusObject* cus : LiveCus()) engine::Destroy(cus->gameObject());
    _ListCus.clear();
    // The slots outlive the patients, so each one must be released by hand or it would stay
    // occupied after the restart.
    for (auto& slot : _NextPoint)
        if (CusPoint* point = slot.Get()) {
            point->isReady = false;
            point->cus = nullptr;
        }
    MaxCusInit = MinCusInit = 0;
    GameSetting::_CoinCusFinish = GameSetting::_CusFinishOrder = GameSetting::_CusOutOrder = 0;
    GameSetting::hadCusOut = GameSetting::_CusOut = GameSetting::_CusTrash = false;
    // The driver's own load is preferred; LoadInfo is the direct way when no driver exists. Both
    // come after the clearing above, which would otherwise wipe the new draw.
    if (GameController* driver = GameController::Instance())
        driver->LoadInfoAddGroup();
    else
        LoadInfo();
    // Set again after the load so that both start at zero whichever branch ran.
    _timeCusSOS = 0;
    cusInit = 0;
}

// Creates one scripted patient outside the wave clocks, on a bed or in a slot. It has no catch
// block, so each early return takes MaxCusInit back itself. The type comes from the front of
// Lst_ALLTypeCus, so a call to AddTypeCusTut meant for this patient has to come first.
void CusController::InitCusTutorials(bool onBed, int IdOrder, const std::vector<int>* ListOrder,
                                     bool isOrderDoctor) {
    MaxCusInit += 1;
    watchAdsNMC = false;
    if (lstCurrentPatient.empty()) lstCurrentPatient = lstUnlockedPatient;
    if (lstCurrentPatient.empty())
        for (int id = 1; id <= kPatients; ++id) lstCurrentPatient.push_back(id);
    const std::size_t pick =
        static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(lstCurrentPatient.size())));
    const int id = lstCurrentPatient[pick];
    lstCurrentPatient.erase(lstCurrentPatient.begin() + static_cast<std::ptrdiff_t>(pick));
    const auto row = PatientData::GetPatientData(id);
    // A missing row becomes -1, so the range test below rejects it too, and row can be read
    // without a check afterwards.
    const int index = row ? row->idPatient : -1;
    if (index < 0 || index >= static_cast<int>(_cusInit.size()) ||
        !_cusInit[static_cast<std::size_t>(index)]) {
        engine::Log::Error("CusController", "no template for tutorial patient " + std::to_string(id));
        MaxCusInit -= 1;
        return;
    }
    engine::GameObject* created =
        engine::Instantiate(_cusInit[static_cast<std::size_t>(index)].Get(), gameObject());
    created->transform().SetPosition(_pointIns ? _pointIns->transform().position() : transform().position());
    CusObject* cus = created->GetComponent<CusObject>();
    if (!cus) {
        engine::Log::Error("CusController", "tutorial patient template has no CusObject");
        engine::Destroy(created);
        MaxCusInit -= 1;
        return;
    }
    cus->SetEnabled(true);
    if (auto* manager = created->GetComponent<CusManager>()) manager->SetEnabled(true);
    if (auto* skeleton = cus->_animation.Get()) skeleton->SetInitialSkin(row->skinName);
    cus->idPatient = id;
    cus->Index = MaxCusInit;
    cus->RandomOrderCus(*cus->LstOrder1, IdOrder, ListOrder);
    // Takes the scripted order out of its group's pool, so that it is not dealt a second time.
    // Order 12 belongs to ListOrder1 and count 0, 205 to ListOrder2 and count 1, 305 to ListOrder3
    // and count 2; 200 and 300 fall in no group and change nothing.
    if (IdOrder > 0) {
        if (IdOrder <= 199)
            TakeFromPool(ListOrder1, listNumOrder, 0, IdOrder);
        else if (IdOrder >= 201 && IdOrder <= 299)
            TakeFromPool(ListOrder2, listNumOrder, 1, IdOrder);
        else if (IdOrder > 300)
            TakeFromPool(ListOrder3, listNumOrder, 2, IdOrder);
    }
    // An aspect of 1.33 gives 0.75 and one of 1.78 gives 0.9; these sizes differ from those in
    // InsCus.
    const float scale = engine::Screen::aspect() < 1.65f ? 0.75f : 0.9f;
    created->transform().SetLocalScale({scale, scale, 1});
    _ListCus.push_back(cus);
    _cus = cus;
    cus->sortingOrder = LayerCusInts;
    // Raised for a patient on a bed as well, so that one also counts against Point_Cus in InitCus.
    MinCusInit += 1;
    SetIDCus(false);
    cus->isMoveIn = true;
    if (onBed) {
        cus->SetCusOnBed(isOrderDoctor, 1);
    } else {
        SetPoint(cus);
        // Puts the patient right at the slot instead of leaving it at the spawn point. SetPoint
        // has to run first, because it chooses id_Point.
        if (cus->id_Point >= 0 && cus->id_Point < static_cast<int>(_NextPoint.size()))
            if (CusPoint* slot = _NextPoint[static_cast<std::size_t>(cus->id_Point)].Get())
                created->transform().SetPosition(slot->transform().position());
    }
    if (!Contains(lstUnlockedPatient, id) && !Contains(lstSavedPatient, id) &&
        !Contains(lstPatientEnabledEffect, id)) {
        lstPatientEnabledEffect.push_back(id);
        cus->EnableEffectNewPatient();
    }
    MyFirebaseTracking::TrackCusInit(MaxCusInit);
}

// Rebuilds the type queue with the tutorial's type in front: 1 for idOrder 1, normally 0 for
// idOrder 0, and no forced start for other values. AddTypeCus then gets the remaining number of
// checks.
void CusController::AddTypeCusTut(int idOrder) {
    Lst_ALLTypeCus = {};
    auto append = [](std::vector<int>& list, int count, int type) {
        // A negative count must become 0 before the cast, or it would turn into a huge unsigned
        // length.
        list.insert(list.end(), static_cast<std::size_t>(std::max(0, count)), type);
    };
    // With TypeCus {3, 2, 1} the lists gain three 0s, two 1s and one 2; missing entries count as
    // 0.
    const auto& types = GameSetting::TypeCus;
    append(Lst_Sick, types.size() > 0 ? types[0] : 0, 0);
    append(Lst_Check, types.size() > 1 ? types[1] : 0, 1);
    append(Lst_SOS, types.size() > 2 ? types[2] : 0, 2);
    if (idOrder == 1) {
        Lst_ALLTypeCus.push_back(1);
        // One check is already in the queue, so one less is passed on: with Check at 2, AddTypeCus
        // gets 1.
        AddTypeCus(GameSetting::Check - 1, 1);
    } else if (idOrder == 0) {
        Lst_ALLTypeCus.push_back(Lst_Sick.empty() ? 0 : Lst_Sick.front());
        // The type placed in front is taken out of Lst_Sick, so the level's total stays the same.
        if (!Lst_Sick.empty()) Lst_Sick.erase(Lst_Sick.begin());
        AddTypeCus(GameSetting::Check, 0);
    } else {
        AddTypeCus(GameSetting::Check, 0);
    }
}

}  // namespace game
