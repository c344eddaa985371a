/*
 * Turns game time into patients while a level runs. Update feeds separate clocks for the queue and
 * the emergencies and sets up the medicine shop's own; when a queue or emergency clock is due,
 * InsCus draws an id, instantiates its template and has SetIDCus hand over the next pre-drawn
 * order count and sickness. Queue patients then take a slot through SetPoint, and SetNextPoint
 * closes the gap when a slot is given up. LoadInfo belongs before all this, since it resets the
 * clocks and fills the lists that spawning uses up. A failed creation is rolled back, so that
 * counts, list and slots keep agreeing.
 */
#include "game/patients/CusController.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/io/Random.h"
#include "engine/render/Screen.h"
#include "engine/templates/Template.h"
#include "game/core/GameConfigManager.h"
#include "game/core/GameSetting.h"
#include "game/core/GameUtils.h"
#include "game/core/HospitalTraits.h"
#include "game/daily/PatientData.h"
#include "game/devices/Devices.h"
#include "game/devices/DevicesController.h"
#include "game/devices/DevicesMedicineStore.h"
#include "game/devices/DevicesSOS.h"
#include "game/level/ManagerHospital.h"
#include "game/patients/CusManager.h"
#include "game/services/MyFirebaseTracking.h"
#include "game/tutorial/TutorialManage.h"

namespace game {
namespace {

constexpr const char* kCategory = "CusController";

bool TutorialRuns() {
    TutorialManage* tutorial = TutorialManage::Instance();
    return tutorial && tutorial->isTutorial;
}

bool Contains(const std::vector<int>& list, int id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

// An empty list reads as 0, which the callers treat as a value: a gap of 0 is due at once, and a
// Sos_time_init of 0 keeps Update away from the shop.
float First(const std::vector<float>& values) { return values.empty() ? 0.f : values[0]; }

}  // namespace

float CusControllerHookImpl::TimeWait_Cus() const { return CusController::TimeWait_Cus; }
float CusControllerHookImpl::TimeWait_CusSos() const { return CusController::TimeWait_CusSos; }
// Both names are references into GameSetting::run_, so these assignments change the run's shared
// values and not a copy in the controller.
void CusControllerHookImpl::SetTimeWait(float timeWait, float timeWaitSos) {
    CusController::TimeWait_Cus = timeWait;
    CusController::TimeWait_CusSos = timeWaitSos;
}

void CusController::OnEnable() {
    instance_.Claim(this);
    if (ManagerHospital* manager = ManagerHospital::Instance(); manager && !manager->_cusInit.empty())
        _cusInitPaths = manager->_cusInit;
}

int CusController::CountCus() { return static_cast<int>(LiveCus().size()); }

// Saving an id puts it in lstSavedPatient at once, so two living patients with the same new id
// lower newPatientCount only once.
void CusController::SaveNewPatients() {
    for (CusObject* cus : LiveCus())
        if (!Contains(lstUnlockedPatient, cus->idPatient) && !Contains(lstSavedPatient, cus->idPatient))
            SaveNewPatientToList(cus->idPatient);
}

// The order matters: SetDefault empties the drawn lists, so it has to come before the two calls
// that prepare the next draw.
void CusController::LoadInfo() {
    SetDefault();
    LoadLevelUnlockItem();
    RandomListCus();
    CountOrder.clear();
}

void CusController::SetDefault() {
    if (GameUtils::IsMinigameEndless())
        _timeCreateCus = First(GameSetting::E_TimeFirstCus);
    else if (GameUtils::IsEventEmergencyRush())
        _timeCreateCus = GameSetting::Event_TimeFirstCus;
    else
        _timeCreateCus = GameSetting::TimeFirstCus;
    _timeCus = 0;
    _speedCus = GameSetting::SpeedCus;
    MaxCusInit = MinCusInit = 0;
    for (auto* list : {&Lst_Sick, &Lst_Check, &Lst_SOS, &Lst_IDSick, &Lst_AllNumCusOrder, &Lst_ALLTypeCus,
                       &Lst_ALlOrderLstCus})
        list->clear();
    CusWays = Way = 0;
    _timeCusSOS = 0;
    isInitSos = false;
    _isTimeInitCus1 = _isTimeInitCus2 = false;
    _timeInitSos = GameSetting::TimeStartSOS;
    cusInit = 0;
    // Fresh copies from the settings, because SetCusWays may have replaced both lists since the
    // last load.
    ListTimeInitWay = GameSetting::ListTimeInitWay;
    ListCusWays = GameSetting::ListCusWays;
}

void CusController::Update() {
    // Returning before the spawn methods also stops their clocks, so a level that is not running
    // builds up no overdue patients.
    if (!Devices::LevelRuns()) {
        if (engine::GameObject* hand = objHand.Get()) hand->SetActive(false);
        return;
    }
    InitCus();
    if (HospitalTraits::HasSosBay() && !GameSetting::ListCusSos.empty() && GameSetting::ListCusSos[0] > 0)
        if (DevicesController* registry = DevicesController::Instance(); registry && registry->CheckBedSOS())
            InitCusSos();
    // Once both shop times have been handed over, the shop needs nothing more from here and is no
    // longer called.
    if (HospitalTraits::HasShopCustomers() && First(GameSetting::Sos_time_init) != 0 &&
        !(_isTimeInitCus1 && _isTimeInitCus2))
        InitCusStore();
}

void CusController::InitCus() {
    // In mode 0 the level's total limits spawning. MaxCusInit includes emergencies, so each of
    // them uses up one of GameSetting::Cus.
    if (GameSetting::Mode == 0 && MaxCusInit >= GameSetting::Cus) return;
    // The clock also runs while the slots are full and is reset only by a spawn, so an overdue
    // patient comes in the first frame that MinCusInit drops below Point_Cus.
    _timeCus += engine::Time::deltaTime();
    if (TutorialRuns() || _timeCus < _timeCreateCus || MinCusInit >= Point_Cus) return;
    // Order counts without types left mean the draw is half used, so nobody is created. With both
    // lists empty the spawn goes ahead, and SetIDCus draws anew.
    if (TutorialRuns() || (!Lst_AllNumCusOrder.empty() && Lst_ALLTypeCus.empty())) return;
    // Counts queue patients only; the emergencies and the shop compare it with the first wave's
    // size to know when they may start.
    cusInit += 1;
    InsCus(false);
    _timeCus = 0;
    CusWays += 1;
    NextGap();
}

// Chooses the wait before the next queue patient: ListTimeInitWay[0] inside a wave, TimeInit after
// its last patient. With ListCusWays {3, 2}, patients 1 and 2 are followed by the inner gap,
// patient 3 by TimeInit and a switch to Way 1, patient 4 by the inner gap, and patient 5 by
// TimeInit and a return to Way 0. With one entry, Way stays at 1 and each wave has that size; with
// none, each gap is TimeInit.
void CusController::NextGap() {
    const float first = First(ListCusWays);
    if (Way == 0) {
        if (first <= static_cast<float>(CusWays)) {
            Way = 1;
            CusWays = 0;
            _timeCreateCus = GameSetting::TimeInit;
            return;
        }
    } else if (ListCusWays.size() > 1) {
        if (ListCusWays[1] <= static_cast<float>(CusWays)) {
            Way = 0;
            CusWays = 0;
            _timeCreateCus = GameSetting::TimeInit;
            return;
        }
    } else if (first <= static_cast<float>(CusWays)) {
        CusWays = 0;
        _timeCreateCus = GameSetting::TimeInit;
        return;
    }
    _timeCreateCus = First(ListTimeInitWay);
}

void CusController::InitCusSos() {
    if (GameSetting::Mode == 0 && MaxCusInit >= GameSetting::Cus) return;
    // Holds the emergency clock still while the flag is set; the next InsCus, for example from the
    // queue, clears it.
    if (watchAdsNMC) return;
    _timeCusSOS += engine::Time::deltaTime();
    // Emergencies wait until the first wave has been sent, except in level 42. The clock above
    // already runs meanwhile, so one may be due the moment this gate opens.
    if (GameSetting::Level != 42 && cusInit < First(ListCusWays)) return;
    if (_timeCusSOS < _timeInitSos) return;
    DevicesSOS* bay = DevicesSOS::Instance();
    if (!bay) return;
    if (bay->_MaxSoS == 2) {
        InsCus(true);
        _timeCusSOS = 0;
        GameConfigManager* config = GameConfigManager::Instance();
        // Only the wait after the first emergency uses DelaySOS2; later ones, or a missing config,
        // use Sos_time_init[0]. isInitSos must therefore be set after this choice.
        _timeInitSos =
            !isInitSos && config ? config->tableGameConfig.DelaySOS2 : First(GameSetting::Sos_time_init);
        isInitSos = true;
    } else if (!bay->_SoS1) {
        InsCus(true);
        _timeCusSOS = 0;
        _timeInitSos = First(GameSetting::Sos_time_init);
    }
}

// Hands the shop its two waiting times in turn: first the start time, then, once the shop reports
// its first customer through _isCheckInsFisrtCus, the regular Sos_time_init[0]. Level 119 starts
// at 0 and does not wait for the first wave.
void CusController::InitCusStore() {
    DevicesMedicineStore* shop = DevicesMedicineStore::Instance();
    if (!shop) return;
    if (GameSetting::Level != 119 && cusInit < First(GameSetting::ListCusWays)) return;
    if (!_isTimeInitCus1) {
        if (shop->_isCheckInsFisrtCus) {
            shop->_isCheckStart = true;
            return;
        }
        shop->_timeCreateCus = GameSetting::Level == 119 ? 0 : GameSetting::TimeStartSOS;
        _isTimeInitCus1 = true;
    }
    if (!_isTimeInitCus2 && shop->_isCheckInsFisrtCus) {
        shop->_timeCreateCus = First(GameSetting::Sos_time_init);
        _isTimeInitCus2 = true;
    }
    shop->_isCheckStart = true;
}

// Draws without putting back, so an id returns only after its pool has run out, unless the pool
// lists it twice. An empty pool is refilled from the unlocked ids, or from 1 to kPatients if there
// are none. The refills are copies, so erasing from the pool leaves the source lists whole.
int CusController::DrawPatientId(bool emergency) {
    std::vector<int>& list = emergency ? lstPatientSOS : lstCurrentPatient;
    if (list.empty()) list = lstUnlockedPatient;
    if (list.empty()) {
        if (lstTotalPatient.empty())
            for (int id = 1; id <= kPatients; ++id) lstTotalPatient.push_back(id);
        list = lstTotalPatient;
    }
    // Level 1 takes the front of the pool, which makes its patients come in list order instead of
    // at random.
    const std::size_t index =
        (!emergency && GameSetting::Level == 1)
            ? 0
            : static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(list.size())));
    const int id = list[index];
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
    if (list.empty()) list = lstUnlockedPatient;
    return id;
}

void CusController::InsCus(bool isCheckSos) {
    // Raised before the work because it becomes the patient's Index; the catch block takes it
    // back.
    MaxCusInit += 1;
    watchAdsNMC = false;
    bool slotTaken = false;
    engine::GameObject* created = nullptr;
    try {
        const int id = DrawPatientId(isCheckSos);
        const auto row = PatientData::GetPatientData(id);
        if (!row) throw std::runtime_error("patient id " + std::to_string(id) + " has no row");
        // The row's idPatient picks the template, while the drawn id is what the patient keeps for
        // the unlocked and saved lists.
        const int index = row->idPatient;
        if (index < 0 || index >= static_cast<int>(_cusInit.size()) ||
            !_cusInit[static_cast<std::size_t>(index)])
            throw std::runtime_error("no patient template " + std::to_string(index));
        created = engine::Instantiate(_cusInit[static_cast<std::size_t>(index)].Get(), gameObject());
        const engine::Vec3 spawn = _pointIns ? _pointIns->transform().position() : transform().position();
        created->transform().SetPosition(spawn);
        // A tablet with aspect 1.33 gets 0.75, a squarer one below 1.3 gets 0.55, and other
        // screens get 0.8.
        const float scale =
            GameUtils::IsScreenIpad() ? (engine::Screen::aspect() < 1.3f ? 0.55f : 0.75f) : 0.8f;
        created->transform().SetLocalScale({scale, scale, 1});
        CusObject* cus = created->GetComponent<CusObject>();
        if (!cus) throw std::runtime_error("patient template " + std::to_string(index) + " has no CusObject");
        cus->SetEnabled(true);
        if (auto* manager = created->GetComponent<CusManager>()) manager->SetEnabled(true);
        if (auto* skeleton = cus->_animation.Get()) skeleton->SetInitialSkin(row->skinName);
        cus->idPatient = id;
        cus->Index = MaxCusInit;
        cus->sortingOrder = LayerCusInts;
        _ListCus.push_back(cus);
        // SetIDCus works on _cus and not on a parameter, so this has to be set before it is
        // called.
        _cus = cus;
        // An emergency goes to its bed without a waiting slot, so MinCusInit does not count it.
        if (isCheckSos) {
            SetIDCus(true);
            cus->SetBedSOS();
        } else {
            MinCusInit += 1;
            slotTaken = true;
            // Orders are loaded before SetPoint, because SetPoint already starts the patient
            // walking.
            SetIDCus(false);
            SetPoint(cus);
        }
        // The new-patient effect plays once per id: lstPatientEnabledEffect is static and
        // remembers it across controllers.
        if (!isCheckSos && !Contains(lstUnlockedPatient, id) && !Contains(lstSavedPatient, id) &&
            !Contains(lstPatientEnabledEffect, id)) {
            lstPatientEnabledEffect.push_back(id);
            cus->EnableEffectNewPatient();
        }
        MyFirebaseTracking::TrackCusInit(MaxCusInit);
    } catch (const std::exception& e) {
        // The level goes on without this patient; the counts say so too.
        engine::Log::Error(kCategory, std::string("a patient could not be created: ") + e.what());
        MaxCusInit -= 1;
        if (slotTaken) MinCusInit -= 1;
        // The patient may already be listed and hold a slot when the error comes, so both are
        // released before the object is destroyed.
        if (created) {
            if (CusObject* cus = created->GetComponent<CusObject>()) {
                RemoveListCusOut(cus);
                for (auto& slot : _NextPoint)
                    if (slot && slot->cus == cus) {
                        slot->isReady = false;
                        slot->cus = nullptr;
                    }
            }
            engine::Destroy(created);
        }
    }
}

// Gives _cus the front entry of the drawn lists and then removes it. Order counts and sicknesses
// are shared by both kinds of patient, but an emergency has the fixed type 2 and leaves
// Lst_ALLTypeCus untouched.
void CusController::SetIDCus(bool isCheckSos) {
    if (Lst_AllNumCusOrder.empty() || Lst_AllSick.empty()) {
        LoadLevelUnlockItem();
        RandomListCus();
    }
    CusObject* cus = _cus.Get();
    if (!cus) return;
    cus->Cus_NumOrder = Lst_AllNumCusOrder.front();
    cus->id_Sick = Lst_AllSick.front();
    if (isCheckSos) {
        cus->Type_Cus = 2;
        cus->LoadInfoOrder(true);
    } else {
        cus->Type_Cus = Lst_ALLTypeCus.empty() ? 0 : Lst_ALLTypeCus.front();
        cus->LoadInfoOrder(false);
        if (!Lst_ALLTypeCus.empty()) Lst_ALLTypeCus.erase(Lst_ALLTypeCus.begin());
    }
    Lst_AllNumCusOrder.erase(Lst_AllNumCusOrder.begin());
    Lst_AllSick.erase(Lst_AllSick.begin());
    // Draws again as soon as the last order count is used, so the next spawn finds full lists.
    if (Lst_AllNumCusOrder.empty()) {
        LoadLevelUnlockItem();
        RandomListCus();
    }
}

// Takes the lowest active free slot; isReady set to true means occupied. If none is free, the
// patient gets no slot and is not sent walking.
void CusController::SetPoint(CusObject* cus) {
    for (std::size_t i = 0; i < _NextPoint.size(); ++i) {
        CusPoint* slot = _NextPoint[i].Get();
        if (!slot || !slot->gameObject()->activeSelf() || slot->isReady) continue;
        cus->id_Point = static_cast<int>(i);
        Id_NextPoint = static_cast<int>(i);
        slot->cus = cus;
        slot->isReady = true;
        cus->CusMoveTo();
        return;
    }
}

// Frees the slot, then fills gaps from the front. With slots 0 to 3 taken and 0 given up, the
// patient of 1 moves to 0, which frees 1 for the patient of 2, and so on, leaving 3 free after one
// pass. An id outside the list frees nothing, but the queue still closes up.
void CusController::SetNextPoint(int id_Point) {
    Id_NextPoint = id_Point;
    if (id_Point >= 0 && id_Point < static_cast<int>(_NextPoint.size()))
        if (CusPoint* slot = _NextPoint[static_cast<std::size_t>(id_Point)].Get()) {
            slot->isReady = false;
            slot->cus = nullptr;
        }
    for (std::size_t i = 0; i < _NextPoint.size(); ++i) {
        CusPoint* slot = _NextPoint[i].Get();
        if (!slot || !slot->gameObject()->activeSelf() || slot->isReady) continue;
        // The nearest waiting patient behind the free slot moves up, so nobody passes a lower slot.
        CusObject* next = nullptr;
        for (CusObject* cus : LiveCus()) {
            if (cus->isSleep || cus->isInChair || cus->isCusCheckup || cus->isNotOrder || cus->isSoS)
                continue;
            if (cus->id_Point <= static_cast<int>(i)) continue;
            if (!next || cus->id_Point < next->id_Point) next = cus;
        }
        if (!next) continue;
        // id_Point is greater than i here and so not negative; SetPoint and this method store only
        // indexes of _NextPoint in it.
        if (CusPoint* old = _NextPoint[static_cast<std::size_t>(next->id_Point)].Get()) {
            old->isReady = false;
            old->cus = nullptr;
        }
        slot->isReady = true;
        slot->cus = next;
        next->id_Point = static_cast<int>(i);
        next->isCheckMove = false;
        next->isCheckChair = false;
    }
}

void CusController::CountServedOrder() {
    GameSetting::countServedOrder += 1;
    GameSetting::pointWcbTask3 += 1;
}

// True when no living patient has isInBar set, hence also when there are no patients; a single one
// in the bar makes it false.
bool CusController::HaveCusWaitInBar() {
    for (CusObject* cus : LiveCus())
        if (cus->isInBar) return false;
    return true;
}

bool CusController::isHaveCusOrder() const {
    for (CusObject* cus : LiveCus())
        if (cus->isCheckOrder || !cus->Lst_OrderCheck.empty()) return true;
    return false;
}

// Destroys the object even if it carries no CusObject; a patient leaves _ListCus first.
void CusController::RemoveList(engine::GameObject* obj) {
    if (!obj) return;
    if (CusObject* cus = obj->GetComponent<CusObject>()) RemoveListCusOut(cus);
    engine::Destroy(obj);
}

void CusController::RemoveListCusOut(CusObject* cus) {
    _ListCus.erase(std::remove_if(_ListCus.begin(), _ListCus.end(),
                                  [&](const engine::Handle<CusObject>& h) { return h.Get() == cus; }),
                   _ListCus.end());
}

// Returns a separate list, so callers may destroy patients or change _ListCus while they loop over
// it.
std::vector<CusObject*> CusController::LiveCus() const {
    std::vector<CusObject*> out;
    for (const auto& handle : _ListCus)
        if (CusObject* cus = handle.Get()) out.push_back(cus);
    return out;
}

// Does not look for duplicates; the caller checks first, as SaveNewPatients does, or the count
// would drop twice for one id.
void CusController::SaveNewPatientToList(int idPatient) {
    lstSavedPatient.push_back(idPatient);
    newPatientCount -= 1;
}

}  // namespace game
