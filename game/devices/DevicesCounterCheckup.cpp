/*
 * Runs the examination of one patient at the counter, with the doctor and assistant animated by
 * phases of the work time. StartDoctorCheckup sets the phase marks and the run flags; if the
 * patient has orders, _isCheckOrder holds the timer until ServeFinishOrder finds them all served.
 * Update then calls Examine until the time is up, and EndExamination tells the patient and closes
 * the collider. LoadInfo sets the level art and puts the station back to idle, and a level-up
 * calls it before and after its show.
 */
#include "game/devices/DevicesCounterCheckup.h"

#include <algorithm>
#include <chrono>

#include "engine/core/Time.h"
#include "engine/fields/TypeRegistry.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/RectTransform.h"
#include "game/audio/AudioManager.h"
#include "game/audio/Sound.h"
#include "game/core/GameConfigManager.h"
#include "game/core/GameSetting.h"
#include "game/core/ShowObject.h"
#include "game/daily/DataAchievement.h"
#include "game/data/DataManager.h"
#include "game/devices/CheckupServing.h"
#include "game/devices/DevicesRegistration.h"
#include "game/devices/DevicesStationArt.h"
#include "game/devices/MachineAnimation.h"
#include "game/events/racing/EventRacingManager.h"
#include "game/patients/CusController.h"
#include "game/patients/CusObject.h"
#include "game/patients/CusOrder.h"
#include "game/startup/TimeUtils.h"
#include "game/upgrade/GameData.h"

namespace game {
namespace {}  // namespace

// The reference is to the patient's own list, so changes made through it reach the patient.
// Without a patient it is an emptied spare list, which spares callers a null test; whatever is
// written there is gone at the next call. Fetch it again after _cus changes.
std::vector<int>& DevicesCounterCheckup::Lst_IdOrder() {
    if (CusObject* cus = _cus.Get()) return cus->Lst_OrderCheck;
    noOrders_.clear();
    return noOrders_;
}

void DevicesCounterCheckup::SetAnim(engine::SkeletonAnimation* skeleton, int track, const std::string& name,
                                    bool loop, float timescale) {
    StationArt::SetAnim(skeleton, track, name, loop, timescale);
}

void DevicesCounterCheckup::SetCollider(bool enabled) {
    if (auto* collider = gameObject()->GetComponent<engine::Collider2D>()) collider->SetEnabled(enabled);
}

void DevicesCounterCheckup::ShowScreen(bool shown) { Show(_objManHinhYT, shown); }

void DevicesCounterCheckup::LoadInfo() {
    LoadLevelDevices(true);
    LoadShownLevel();
    if (!ReachedUnlockLevel()) {
        if (engine::SkeletonAnimation* doctor = _animation.Get()) doctor->gameObject()->SetActive(false);
        if (engine::SkeletonAnimation* assistant = _animationYT.Get())
            assistant->gameObject()->SetActive(false);
        ShowScreen(false);
        Show(_imgLock, true);
        SetCollider(false);
        isUnlock = false;
        // A locked counter stops here, so its revenue, work time and run flags keep their earlier
        // values.
        return;
    }
    const GameConfigManager* config = GameConfigManager::Instance();
    _Revenue = config ? config->tableGameConfig.RevenueDefault : 0;
    LoadWorkTime();
    // SetUnlock turns the two figures on before ResetDevices starts their idle animations.
    SetUnlock();
    ResetDevices();
    // ResetDevices clears _isReady and the phase flags but not these three, which must also be
    // down for a new patient to start from a clean state.
    _isCheckOrder = _isWork = _isFinish = false;
    Show(_imgLock, false);
    ShowScreen(false);
    // If a patient is still attached, this empties that patient's order list.
    Lst_IdOrder().clear();
    // The boost has to follow LoadWorkTime, which would otherwise replace the shortened time.
    UsingBoostSuperMachine();
}

void DevicesCounterCheckup::SetUnlock() {
    // In hospital 3 the effect plays while the shown level is still 0, that is, before the first
    // unlock has been stored.
    if (GameSetting::IDHospital() == 3 && _LevelDevices_Old == 0)
        if (engine::ParticleSystem* fx = Eff_Buff.Get()) fx->Play();
    if (engine::SkeletonAnimation* doctor = _animation.Get()) doctor->gameObject()->SetActive(true);
    if (engine::SkeletonAnimation* assistant = _animationYT.Get()) assistant->gameObject()->SetActive(true);
    isUnlock = true;
    Show(_imgLock, false);
    SetCollider(true);
    switch (_LevelDevices) {
        case 1:
            SetShowImgLevel(true, false, false, false);
            break;
        case 2:
            SetShowImgLevel(false, true, false, false);
            break;
        case 3:
            SetShowImgLevel(false, false, true, false);
            break;
        case 4:
            SetShowImgLevel(false, false, false, true);
            break;
        // Levels outside 1 to 4 leave the pictures as they are.
        default:
            break;
    }
}

void DevicesCounterCheckup::SetShowImgLevel(bool lv1, bool lv2, bool lv3, bool lv4) {
    const bool shown[4] = {lv1, lv2, lv3, lv4};
    // The loop stops at the shorter of four and the list, so a counter with fewer level pictures
    // is fine.
    for (std::size_t i = 0; i < 4 && i < Lv_CounterCheckup.size(); ++i) Show(Lv_CounterCheckup[i], shown[i]);
}

void DevicesCounterCheckup::ResetDevices() {
    SetAnim(_animation.Get(), 0, work_back, true, 1);
    SetAnim(_animationYT.Get(), 0, idle, true, 1);
    _isReady = false;
    _time = 0;
    is1 = is2 = isr1 = isr2 = false;
    // This opens the collider again after EndExamination has closed it.
    SetCollider(true);
}

void DevicesCounterCheckup::StartDoctorCheckup(CusObject* cus) {
    // The patient is stored first because the version without a parameter reads _cus.
    _cus = cus;
    StartDoctorCheckup();
}

void DevicesCounterCheckup::StartDoctorCheckup() {
    // Reloading gives the marks below the table time again, even if the previous examination left
    // a boosted value in _wordTime.
    LoadWorkTime();
    is1 = is2 = false;
    SetAnim(_animation.Get(), 0, kham, true, 1);
    const GameConfigManager* config = GameConfigManager::Instance();
    const float doctorPart = config ? config->tableGameConfig.Time_doctor_percent : 0;
    const float nursePart = config ? config->tableGameConfig.Time_nurse_percent : 0;
    // With a work time of 10, a doctor part of 0.6 and a nurse part of 0.3, the doctor examines
    // until 6 and the assistant works from 7 to 10. _timeYt always comes out as the full table
    // time, up to rounding. Without a config both parts are 0: the doctor turns to the front at
    // once and the assistant has no working phase.
    _timeBs = _wordTime * doctorPart;
    _timeDelay = _wordTime * (1 - nursePart);
    _timeYt = _wordTime * nursePart + _timeDelay;
    ShowScreen(false);
    _isReady = _isWork = true;
    _isFinish = isAudio = false;
    CusObject* cus = _cus.Get();
    CusOrder* bubble = cus ? cus->_CusOrder.Get() : nullptr;
    if (bubble) bubble->DoctorCheckup();
    if (cus && !cus->Lst_OrderCheck.empty()) {
        // While this is set Update does not examine, so the work time starts counting after the
        // orders are served. startOrderTime marks when the wait began.
        _isCheckOrder = true;
        cus->startOrderTime = engine::Time::realtimeSinceStartup();
        // The bubble's element list may be shorter than the check-up index, so the size is tested
        // before the access.
        if (bubble && bubble->_ObjOrder.size() > CusOrder::kCheckUp)
            if (engine::GameObject* element = bubble->_ObjOrder[CusOrder::kCheckUp].Get())
                if (auto* rect = element->GetComponent<engine::RectTransform>())
                    rect->SetAnchoredPosition(_PosBB);
    } else {
        _isCheckOrder = false;
    }
    if (GameSetting::IDHospital() == 4 && _ObjDoor) {
        _ObjDoor->Play();
        if (engine::ParticleSystem* fx = _Objhos4.Get()) fx->Play();
    }
    // The phase marks above keep the table time; only the run itself is shortened by the boost.
    UsingBoostSuperMachine();
}

void DevicesCounterCheckup::Update() {
    if (!RunPausePattern()) return;
    // Open orders hold the examination here, while the pause step above goes on.
    if (_isWork && !_isCheckOrder) Examine();
}

void DevicesCounterCheckup::Examine() {
    // The start sound belongs to the first examining frame and not to StartDoctorCheckup, since
    // serving orders may lie between the two.
    if (!isAudio) {
        isAudio = true;
        Sound(&AudioManager::Sound_Start_CounterCheckup);
    }
    if (StepWorkTimer()) {
        if (_time < _timeBs) {
            // The is1, is2, isr1 and isr2 flags let each phase start its animation once; setting
            // it on every frame would keep it at its first frame.
            if (!is1) {
                is1 = true;
                SetAnim(_animation.Get(), 0, kham, true, 1);
            }
        } else if (!is2) {
            is2 = true;
            SetAnim(_animation.Get(), 0, work_front, true, 1);
        }
        // The assistant's phase is tested apart from the doctor's, so the two may overlap when
        // their parts add up to more than 1.
        if (_time > _timeDelay && _time < _timeYt) {
            if (!isr1) {
                isr1 = true;
                ShowScreen(true);
                SetAnim(_animationYT.Get(), 0, work, true, 1);
            }
        } else if (_time >= _timeYt && !isr2) {
            isr2 = true;
            SetAnim(_animationYT.Get(), 0, idle, true, 1);
        }
        // If this step has already reached the work time, the examination ends in the same frame
        // instead of the next.
        if (_time < _wordTime) return;
    }
    if (!_isFinish) EndExamination();
}

void DevicesCounterCheckup::EndExamination() {
    if (GameSetting::IDHospital() == 4 && _ObjDoor) {
        // The door plays on arrival and again here, and the effect started with the first is
        // stopped.
        _ObjDoor->Play();
        if (engine::ParticleSystem* fx = _Objhos4.Get()) fx->Stop();
    }
    Sound(&AudioManager::Sound_End_CounterCheckup);
    SetAnim(_animation.Get(), 0, work_front, true, 1);
    SetAnim(_animationYT.Get(), 0, idle, true, 1);
    ShowScreen(false);
    if (CusObject* cus = _cus.Get()) cus->FinishCheckup();
    _isWork = false;
    _isFinish = true;
    // The collider stays off until ResetDevices or SetUnlock turns it on for the next patient.
    SetCollider(false);
}

void DevicesCounterCheckup::CountOneSecondServe() const { CheckupServing::CountOneSecondServe(_cus.Get()); }

void DevicesCounterCheckup::ServeFinishOrder() {
    std::vector<int>& orders = Lst_IdOrder();
    // A served order is overwritten with 0 and not removed: {0, 5, 0} still waits, {0, 0, 0} goes
    // on. An empty list passes as well, because all_of is true for it.
    if (!std::all_of(orders.begin(), orders.end(), [](int id) { return id == 0; })) return;
    const auto seated = TimeUtils::GetStableServerTime() - GameSetting::timeStartCheckup;
    // The limit is cut to whole seconds by the cast, and reaching it exactly already counts for
    // the achievement.
    if (seated >= std::chrono::seconds(static_cast<int>(kLeaveAtDiagnosticSeconds)))
        if (DataModel* model = DataManager::GetDataModel()) model->achievement.LeaveAPatientAtDiagnostic(1);
    // Dropping the flag lets the next Update begin the examination.
    _isCheckOrder = false;
    if (CusObject* cus = _cus.Get()) cus->StartRoutine(cus->IeOffCusOrderCheckUP());
    if (CusController* spawner = CusController::Instance()) spawner->CountServedOrder();
    CountOneSecondServe();
    // The list is emptied last, and through the reference this clears the patient's own orders,
    // not a copy.
    orders.clear();
}

void DevicesCounterCheckup::ServeFinishOrderBoost() {
    CheckupServing::ServeAllBoosted(Lst_IdOrder(), _isCheckOrder, _cus.Get());
}

void DevicesCounterCheckup::LoadLevelUp() {
    LoadInfo();
    if (!NeedsLevelUpShow()) return;
    // The level is stored before the show, so an inactive counter, which skips the show, does not
    // owe it later.
    StoreShownLevel();
    if (gameObject()->activeInHierarchy()) StartRoutine(LevelUpShow());
}

engine::Routine DevicesCounterCheckup::LevelUpShow() {
    if (auto* clips = gameObject()->GetComponent<engine::ClipAnimation>();
        clips && clips->GetClip("CounterCheckup"))
        clips->Play("CounterCheckup");
    co_await engine::WaitForSeconds(1.f);
    Sound(&AudioManager::Sound_Unlock_Arrow_up);
    if (engine::ParticleSystem* fx = Eff_Buff.Get()) fx->Play();
    // The second load comes after the effect and applies the level art again, this time with the
    // new level already stored as shown.
    LoadInfo();
}

// Speed 0 freezes doctor and assistant in their current pose; StartPauseDevices lets them go on
// from there at speed 1.
void DevicesCounterCheckup::PauseDevices() { SetTimeScales(0, {_animation.Get(), _animationYT.Get()}); }

void DevicesCounterCheckup::StartPauseDevices() { SetTimeScales(1, {_animation.Get(), _animationYT.Get()}); }

namespace {

// Runs during static initialization. The registered fields are scene references, animation names
// and the bubble position; run state such as _isWork is not among them and is set by LoadInfo.
const bool kRegistered = [] {
    RegisterDeviceTypes();
    engine::TypeRegistry::Register<DevicesCounterCheckup>("DevicesCounterCheckup")
        .Base<Devices>()
        .Field("_animation", &DevicesCounterCheckup::_animation)
        .Field("_animationYT", &DevicesCounterCheckup::_animationYT)
        .Field("kham", &DevicesCounterCheckup::kham)
        .Field("work_back", &DevicesCounterCheckup::work_back)
        .Field("work_front", &DevicesCounterCheckup::work_front)
        .Field("idle", &DevicesCounterCheckup::idle)
        .Field("work", &DevicesCounterCheckup::work)
        .Field("_point_CusCheckup", &DevicesCounterCheckup::_point_CusCheckup)
        .Field("_point_FinishCheckup", &DevicesCounterCheckup::_point_FinishCheckup)
        .Field("_imgLock", &DevicesCounterCheckup::_imgLock)
        .Field("Lv_CounterCheckup", &DevicesCounterCheckup::Lv_CounterCheckup)
        .Field("_objManHinhYT", &DevicesCounterCheckup::_objManHinhYT)
        .Field("_PosBB", &DevicesCounterCheckup::_PosBB)
        .Field("_ObjDoor", &DevicesCounterCheckup::_ObjDoor)
        .Field("_Objhos4", &DevicesCounterCheckup::_Objhos4);
    return true;
}();

}  // namespace
}  // namespace game
