/*
 * Creates the nurse when the level scene wakes and then feeds her the queued stations one at a
 * time. Taps reach _l_End and _L_ObjShowClick through the installed job hook; StartMoveNurse aims
 * her at the head of the queue, and the head stays there until RemoveListPoint or DropHeadJob
 * takes it off. The two lists run in parallel, entry i of one belonging to entry i of the other,
 * so a job and its marker must be removed together. After a removal LoadTxtClick renumbers the
 * markers and stops the waiting clock once none are left.
 */
#include "game/nurse/NurseController.h"

#include <string>

#include "engine/core/GameObject.h"
#include "game/core/GameSetting.h"
#include "game/core/MonoExtensions.h"
#include "game/data/DataManager.h"
#include "game/level/GameController.h"
#include "game/nurse/NurseDevicePoint.h"
#include "game/nurse/NurseFigure.h"
#include "game/nurse/NurseMask.h"
#include "game/nurse/NurseMovement.h"
#include "game/nurse/NursePointHos.h"
#include "game/nurse/NurseSetLayer.h"
#include "game/nurse/NurseShowClick.h"

namespace game {

// Copies only the scene wiring; queue, markers, nurse and counters start fresh. Leaving jobQueue_
// off the list matters: its default initializer then binds it to the new object, while a copied
// one would keep pointing at the original owner.
NurseController::NurseController(const NurseController& o)
    : ComponentOf<NurseController>(o),
      NurseControllerHooks(o),
      _PstartNurse(o._PstartNurse),
      _List_Point(o._List_Point),
      _List_PointCleanBlanket(o._List_PointCleanBlanket),
      objShowClick(o.objShowClick),
      _NursePointHos(o._NursePointHos),
      _NurseSetLayer(o._NurseSetLayer),
      animThang(o.animThang) {}

void NurseController::Awake() {
    instance_.Claim(this);
    NurseJobHook::Install(&jobQueue_);
    InsNurse();
}

// The hook points at a member of this object, so it has to be withdrawn before the controller goes
// away.
void NurseController::OnDestroy() { NurseJobHook::Uninstall(&jobQueue_); }

// Without a start node she appears at the origin. If no figure can be created, nurseMovement stays
// unset, and the queue methods that need her check for that.
void NurseController::InsNurse() {
    const engine::Vec3 at = _PstartNurse ? _PstartNurse->transform().position() : engine::Vec3{};
    engine::GameObject* nurse = NurseFigure::Create(gameObject());
    if (!nurse) return;
    nurse->transform().SetPosition(at);
    nurse->transform().SetLocalScale({0.9f, 0.9f, 0.9f});
    Nurse = nurse;
    nurseMovement = nurse->GetComponent<NurseMovement>();
    if (NurseMovement* agent = nurseMovement.Get()) {
        // The driver sits on the hospital's root, above the nurse.
        if (GameController* driver = gameObject()->GetComponentInParent<GameController>())
            driver->_NurseMovement.Set(agent);
        if (!agent->anmin) agent->anmin = nurse->GetComponentInChildren<engine::SkeletonAnimation>(true);
        if (engine::SkeletonAnimation* figure = agent->anmin.Get()) {
            const int hospital = GameSetting::IDHospital();
            // Hospital 1 gets order 10, hospitals 2 and 7 get 9, and the rest get 6.
            figure->SetSortingOrder(hospital == 1 ? 10 : (hospital == 2 || hospital == 7) ? 9 : 6);
        }
        // The fixed orders suit some floor plans only: the legs at her start node decide when listed.
        if (NurseSetLayer* layers = _NurseSetLayer.Get()) {
            layers->nurseMovement = agent;
            layers->SetLayerAtStart(at);
        }
    }
    if (NurseMask* mask = nurse->GetComponentInChildren<NurseMask>(true)) {
        DataModel* model = DataManager::GetDataModel();
        mask->LoadMask(model ? model->fashion.currentHead() : 0);
    }
}

// Empties both lists directly and, unlike RemoveAllListPoint, leaves isRemoveAll and the nurse's
// own flags alone.
void NurseController::LoadInfo() {
    intStart = 0;
    for (auto& marker : _L_ObjShowClick)
        if (marker) engine::Destroy(marker.Get());
    _L_ObjShowClick.clear();
    _l_End.clear();
}

void NurseController::RestartNurse() {
    nurseMovement.Reset();
    for (auto& marker : _L_ObjShowClick)
        if (marker) engine::Destroy(marker.Get());
    _L_ObjShowClick.clear();
    RemoveAllListPoint();
}

void NurseController::StartMoveNurse() {
    NurseMovement* agent = nurseMovement.Get();
    if (!agent) return;
    agent->isNurseReady = true;
    if (_l_End.empty()) return;
    // The head is only read here; it leaves the queue on arrival or when the trip is dropped.
    intEnd = _l_End.front();
    // Find fills point by reference, so pointEnd keeps its previous target when the station has no
    // point.
    if (engine::GameObject* point = nullptr; NurseDevicePoint::Find(intEnd, point)) {
        pointEnd = point;
        if (NursePointHos* table = _NursePointHos.Get()) table->SetPointHos();
    }
    if (NursePointHos* table = _NursePointHos.Get()) table->IntStart();
    LoadTxtClick();
    // A busy nurse must not be released yet. FinishMedicalRecords calls SetPoint itself once the
    // desk lets her go.
    if (!agent->isNurseBusy) SetPoint();
}

void NurseController::SetPoint() {
    if (_l_End.empty()) return;
    if (NurseMovement* agent = nurseMovement.Get()) agent->isNurseMoveFinish = false;
}

// Pops the job she has arrived at and remembers it as the start of the next trip. With 7 and 10
// queued, intStart becomes 7, 10 moves to the head and its marker now reads 1. During a cancel of
// all jobs it does nothing.
void NurseController::RemoveListPoint() {
    if (isRemoveAll || _l_End.empty()) return;
    intStart = _l_End.front();
    _l_End.erase(_l_End.begin());
    if (!_L_ObjShowClick.empty()) {
        if (_L_ObjShowClick.front()) engine::Destroy(_L_ObjShowClick.front().Get());
        _L_ObjShowClick.erase(_L_ObjShowClick.begin());
    }
    LoadTxtClick();
}

// Unlike RemoveListPoint it leaves intStart unchanged, since she never reached this station, and
// it ignores isRemoveAll.
void NurseController::DropHeadJob() {
    if (_l_End.empty()) return;
    _l_End.erase(_l_End.begin());
    if (!_L_ObjShowClick.empty()) {
        if (_L_ObjShowClick.front()) engine::Destroy(_L_ObjShowClick.front().Get());
        _L_ObjShowClick.erase(_L_ObjShowClick.begin());
    }
    LoadTxtClick();
}

void NurseController::LoadTxtClick() {
    if (_L_ObjShowClick.empty()) {
        if (_countMovingTime) {
            movingTime = 0;
            StopRoutine(_countMovingTime);
            _countMovingTime = {};
        }
        return;
    }
    for (std::size_t i = 0; i < _L_ObjShowClick.size(); ++i) {
        engine::GameObject* marker = _L_ObjShowClick[i].Get();
        NurseShowClick* label = marker ? marker->GetComponentInChildren<NurseShowClick>(true) : nullptr;
        if (label && label->txtNurseClick) label->txtNurseClick->SetText(std::to_string(i + 1));
    }
    // This method runs after every queue change, so a clock that is still running is kept; a
    // second one would count double.
    if (!_countMovingTime || !IsRoutineRunning(_countMovingTime))
        _countMovingTime = MonoExtensions::InvokeRepeatingSafe(
            this, [this] { CountMovingTime(); }, engine::WaitForSecondsRealtime(0),
            engine::WaitForSecondsRealtime(1));
}

// movingTime restarts from 0 whenever the markers run out, while the driver keeps the longest run.
// Stretches of 5 and then 3 ticks leave maxMovingTime at 5.
void NurseController::CountMovingTime() {
    movingTime += 1;
    if (GameController* driver = GameController::Instance())
        if (movingTime > driver->maxMovingTime) driver->maxMovingTime = movingTime;
}

// Does nothing without a nurse, so the queue then stays as it is. isRemoveAll remains true
// afterwards, and RemoveListPoint ignores arrivals until it is cleared from outside this class.
void NurseController::RemoveAllListPoint() {
    NurseMovement* agent = nurseMovement.Get();
    if (!agent) return;
    isRemoveAll = true;
    while (!_l_End.empty()) _l_End.pop_back();
    while (!_L_ObjShowClick.empty()) {
        if (_L_ObjShowClick.back()) engine::Destroy(_L_ObjShowClick.back().Get());
        _L_ObjShowClick.pop_back();
    }
    agent->isMoving = false;
    agent->isNurseReady = false;
    agent->StartRoutine(agent->IELoadDefault(0.01f, false));
    agent->isNurseMoveFinish = true;
    LoadTxtClick();
}

// The markers must be tested before the cancel, which empties them; the stop animation plays only
// if there was something to cancel.
void NurseController::LoadAniRemoveAll() {
    if (_L_ObjShowClick.empty()) return;
    RemoveAllListPoint();
    if (NurseMovement* agent = nurseMovement.Get()) agent->StartRoutine(agent->IEDelayAniStopNurse());
}

void NurseController::NursePause() {
    if (NurseMovement* agent = nurseMovement.Get()) agent->AniPause();
}

void NurseController::LoadNursePause() {
    if (NurseMovement* agent = nurseMovement.Get()) agent->AniMoveTo();
}

// Compares raw tray slots. Since emptied slots hold 0, asking for 0 tells whether such a slot
// exists.
bool NurseController::GetHaveOrder(int idOrder) const {
    NurseMovement* agent = nurseMovement.Get();
    if (!agent) return false;
    for (int id : agent->_lstIDMedicine_Tray)
        if (id == idOrder) return true;
    return false;
}

}  // namespace game
