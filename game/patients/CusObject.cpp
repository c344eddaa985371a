/*
 * Carries a patient from the waiting area through checkup to a bed, or to the SOS bay.
 * LoadInfoOrder sets the type, times and orders; Update then runs walking, pose and waiting, in
 * that order, while the level runs. A click sends a patient of type 1 to the counter or a robot,
 * and others to a free bed; after the checkup the same patient counts as sick and the next click
 * looks for a bed. The spawner's queue point and MinCusInit are released once, on the first move
 * out of the waiting area. Methods set sortingOrder, and LateUpdate passes it to the figure.
 */
#include "game/patients/CusObject.h"

#include <array>

#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/EventSystem.h"
#include "game/audio/AudioManager.h"
#include "game/audio/Sound.h"
#include "game/core/GameSetting.h"
#include "game/core/HospitalTraits.h"
#include "game/daily/DataAchievement.h"
#include "game/data/DataManager.h"
#include "game/devices/CheckupStation.h"
#include "game/devices/DevicesBed.h"
#include "game/devices/DevicesController.h"
#include "game/devices/DevicesSOS.h"
#include "game/patients/CusController.h"
#include "game/patients/LevelDriverCalls.h"
#include "game/patients/OrderIds.h"
#include "game/services/ByteBrewTracking.h"
#include "game/services/MyFirebaseTracking.h"
#include "game/startup/TimeUtils.h"
#include "game/upgrade/GameData.h"

namespace game {
namespace {

constexpr const char* kCategory = "CusObject";

// Takes the achievement counter as a member pointer, so callers need not check for the data model;
// without one the count is dropped.
void AddAchievement(void (DataAchievement::*op)(int), int n) {
    if (DataModel* model = DataManager::GetDataModel()) (model->achievement.*op)(n);
}

}  // namespace

// The four list pointers must be set before this runs, because each list is copied through its
// pointer. The figure's own sorting order is read as the starting value, so the first LateUpdate
// does not change it.
void CusObject::Awake() {
    // A patient made from a template starts with the template's list objects: give it its own, or
    // every patient of that template would serve and draw into the same orders.
    const OrderList* open = nullptr;
    // Finds which of the three lists Lst_IdOrder shares. This has to happen before the copies are
    // made, since afterwards no pointer would match. `open` points at the member, so it then leads
    // to the new copy.
    for (const OrderList* list : {&LstOrder1, &LstOrder2, &LstOrder3})
        if (*list == Lst_IdOrder) open = list;
    for (OrderList* list : {&LstOrder1, &LstOrder2, &LstOrder3})
        *list = std::make_shared<std::vector<int>>(**list);
    Lst_IdOrder = open ? *open : std::make_shared<std::vector<int>>(*Lst_IdOrder);
    if (!_animation) _animation = gameObject()->GetComponentInChildren<engine::SkeletonAnimation>(true);
    if (engine::SkeletonAnimation* figure = _animation.Get()) sortingOrder = figure->sortingOrder();
    if (!_CusOrder) _CusOrder = gameObject()->GetComponentInChildren<CusOrder>(true);
    if (CusOrder* bubble = _CusOrder.Get()) bubble->_cus = this;
}

// Turns the remaining share of patience into a band: 0.5 and above is 0, 0.25 up to 0.5 is 1,
// above 0 is 2, and an empty meter is -1. So 0.3 gives 1 and 0.1 gives 2.
int CusObject::BandOf(float fill) {
    if (fill >= 0.5f) return 0;
    if (fill >= 0.25f) return 1;
    if (fill > 0) return 2;
    return -1;
}

// Prepares the patient for its visit. Type_Cus decides the kind, 1 for a checkup and 2 for SOS,
// while the argument only picks which waiting time applies. CusController::LoadPatience must have
// run before, as it computes those times.
void CusObject::LoadInfoOrder(bool isSos) {
    _SmileBedvCheck = GameSetting::SmileBedvCheck;
    _CountCoinCus = 0;
    timeBed = 0;
    _CoinBed = GameSetting::CoinBed;
    isNotSick = Type_Cus == 1;
    isSoS = Type_Cus == 2;
    const float healing = GameData::GetSpeedHealing(id_Sick, GameSetting::SpeedHealing_Default);
    // The speed bonus is a percentage taken off the healing time: 10 seconds with a bonus of 20
    // become 8. On level 1 the fixed value below replaces the result.
    TimeHospitalBed_Cus = healing - healing * GameSetting::MoreAdsDoctorSpeed / 100.f;
    if (GameSetting::Level == 1) TimeHospitalBed_Cus = 2;
    // The full time and the running time start equal; the full one is kept so that a finished
    // checkup can restore the running one.
    TimeWait_Cus = timeCus = GameSetting::MoreAdsCusPatience +
                             (isSos ? CusController::TimeWait_CusSos : CusController::TimeWait_Cus);
    SetCollider(true);
    LoadOrder();
    if (HospitalTraits::HasWaterVending() && !GameSetting::TimeWaterAutor.empty())
        timeWaterVending = GameSetting::TimeWaterAutor[0];
}

// The walk-out test comes before the pause test, because patients must still be able to leave once
// the level has stopped running.
void CusObject::Update() {
    if (isOutCusWin || (GameSetting::isEndGame && isInBar && !isSoS)) {
        // The level-end walk-out takes the waiting patients home; nothing else runs for them any more.
        if (CusOrder* bubble = _CusOrder.Get()) bubble->gameObject()->SetActive(false);
        isLeave = true;
        CusOutWin();
        return;
    }
    if (!Devices::LevelRuns()) {
        PausePose();
        return;
    }
    SetCusMoveTo();
    // When RestorePose reports true, the waiting time is not touched in this frame.
    if (RestorePose()) return;
    StartTimeWait();
}

// Filters real clicks: nothing happens while the level is halted, while a UI object is selected,
// or before the patient has started waiting. Code that calls SetOnMouseDown directly skips these
// checks.
void CusObject::OnMouseDown() {
    if (!Devices::LevelRuns() || engine::EventSystem::currentSelectedGameObject() || !isStartCusTimeWait)
        return;
    SetOnMouseDown();
}

// Picks the next station for the patient. SOS patients and patients already in bed ignore it. The
// bed search starts at index 1, so bed 0 is not used from here.
void CusObject::SetOnMouseDown() {
    if (isSleep || isSoS) return;
    if (isNotSick) {
        const bool wasPlaced = isCusCheckup;
        if (HospitalTraits::HasMedicalRobots()) {
            if (!isCheckup) SetCusRobotCheckup();
        } else if (!isCheckup) {
            DevicesController* registry = DevicesController::Instance();
            Devices* counter = registry ? registry->GetDevice(DeviceIds::kCheckupCounter) : nullptr;
            if (counter && !counter->_isReady) SetCusCounterCheckup();
        }
        CusOrder* bubble = _CusOrder.Get();
        // Comparing the flag from before and after makes the smile count only on the click that
        // really placed the patient, not on one that found the station taken.
        if (!wasPlaced && isCusCheckup && GameSetting::Type == 3 && bubble && bubble->isSmileShown) {
            GameSetting::totalSmile += 1;
            HudSetTextComplete(GameSetting::totalSmile, true);
        }
    } else {
        SetCusOnBed(false, 1);
    }
    MyFirebaseTracking::TrackCusServe(Index);
}

// Takes the first bed from `index` on that is unlocked, ready, not in use, not an SOS bed and not
// flagged isCheckOxiFinish. If there is none, the patient stays where it is and the level is told
// to show the missing bed.
void CusObject::SetCusOnBed(bool isCusTut, int index) {
    Sound(&AudioManager::PlaySoundTeleportToBed);
    DevicesController* registry = DevicesController::Instance();
    CusController* spawner = CusController::Instance();
    DevicesBed* bed = nullptr;
    if (registry)
        for (std::size_t i = static_cast<std::size_t>(std::max(index, 0)); i < registry->_Devices_Bed.size();
             ++i) {
            engine::GameObject* object = registry->_Devices_Bed[i].Get();
            DevicesBed* candidate = object ? object->GetComponent<DevicesBed>() : nullptr;
            if (candidate && candidate->isUnlock && !candidate->isStart_Bed && candidate->isReady_Bed &&
                !candidate->isBedSoS && !candidate->isCheckOxiFinish) {
                bed = candidate;
                break;
            }
        }
    if (!bed) {
        if (!isSleep) LevelCheckShowNotBed();
        return;
    }
    id_Bed = bed->Id_Bed;
    if (engine::GameObject* pos = bed->_PosOnBed.Get()) transform().SetPosition(pos->transform().position());
    SetAnim(0, "lay", true, 1);
    isSleep = true;
    bed->StartDevicesBed(this);
    SetLayer(id_Bed);
    // A patient from a checkup gave up its queue point and its place in MinCusInit when it was put
    // on the station, so here it frees the station. One straight from the waiting area frees its
    // point now and lowers MinCusInit at the end. Mixing the two would count a patient twice.
    const bool fromCheckup = isCusCheckup;
    if (fromCheckup)
        ResetCheckupStation();
    else if (spawner)
        spawner->SetNextPoint(id_Point);
    AddAchievement(&DataAchievement::TakeCareOfPatients, 1);
    // The same limit as band 0 of BandOf, so the count matches patients that are still in the best
    // mood.
    if (_fillAmount >= 0.5f) {
        AddAchievement(&DataAchievement::TreatmentStartsInGreenPatientMeter, 1);
        GameSetting::countPlacePatientGreen += 1;
    }
    isInBar = false;
    CusOrder* bubble = _CusOrder.Get();
    // The tutorial orders the doctor at once, without the smile count and the coin routine.
    if (isCusTut) {
        if (bubble) bubble->ClickOderDoctorTutorials();
    } else if (bubble) {
        if (GameSetting::Type == 3 && bubble->isSmileShown) {
            GameSetting::totalSmile += 1;
            HudSetTextComplete(GameSetting::totalSmile, true);
        }
        bubble->StartRoutine(bubble->IEDelayShowObjCoinBed());
    }
    if (!fromCheckup && spawner) spawner->MinCusInit -= 1;
}

CheckupStation* CusObject::CounterStation() const {
    return DevicesController::Find<CheckupStation>(DeviceIds::kCheckupCounter);
}

// Frees the station this patient was checked on. With robots that is the one stored in
// _IDrobotCheckup by FinishRobotCheckup, and it is reset only while its object is active;
// otherwise it is the counter.
void CusObject::ResetCheckupStation() {
    DevicesController* registry = DevicesController::Instance();
    if (!registry) return;
    if (HospitalTraits::HasMedicalRobots()) {
        Devices* robot = registry->GetDevice(_IDrobotCheckup);
        if (robot && robot->gameObject()->activeInHierarchy())
            if (auto* station = dynamic_cast<CheckupStation*>(robot)) station->ResetDevices();
        return;
    }
    if (CheckupStation* counter = CounterStation()) counter->ResetDevices();
}

// Moves the patient to the checkup counter and starts the checkup. A missing device and one of
// another type end the same way, because dynamic_cast gives null for both, and then nothing has
// been changed yet.
void CusObject::SetCusCounterCheckup() {
    DevicesController* registry = DevicesController::Instance();
    Devices* device = registry ? registry->GetDevice(13) : nullptr;
    CheckupStation* counter = dynamic_cast<CheckupStation*>(device);
    if (!counter) return;
    GameSetting::timeStartCheckup = TimeUtils::GetStableServerTime();
    if (engine::GameObject* point = counter->PointCusCheckup())
        transform().SetPosition(point->transform().position());
    const int hospital = GameSetting::IDHospital();
    // In hospital 3 the patient lies down at a smaller scale, which FinishCheckup raises again;
    // elsewhere it keeps its scale and plays order4. The sorting order places the figure among the
    // counter's art.
    if (hospital == 3) {
        SetAnim(0, "lay", true, 1);
        transform().SetLocalScale({0.75f, 0.75f, 1});
        sortingOrder = 22;
    } else {
        sortingOrder = hospital == 4 || hospital == 5 ? 31 : 22;
        SetAnim(0, "order4", true, 1);
    }
    // The two flags part ways later: FinishCheckup clears isCheckup but leaves isCusCheckup on,
    // and that is how SetCusOnBed knows that the patient comes from a station.
    isCheckup = isCusCheckup = true;
    isCheckChair = isInChair = false;
    // The device gets its patient before the checkup starts, so it is already linked when
    // StartDoctorCheckup runs.
    device->_cus = this;
    counter->StartDoctorCheckup(this);
    if (CusController* spawner = CusController::Instance()) {
        spawner->SetNextPoint(id_Point);
        spawner->MinCusInit -= 1;
    }
    if (GameSetting::Type == 3)
        if (CusOrder* bubble = _CusOrder.Get())
            bubble->StartRoutine(bubble->IEDelayShowObjCoinCheckup(counter->IsCheckOrder()));
}

// Tries robot 32 and then 33, and takes the first that is active and whose _isReady is off. If
// neither fits, the patient keeps waiting and a later click tries again. The return after a match
// keeps one patient from occupying both robots.
void CusObject::SetCusRobotCheckup() {
    DevicesController* registry = DevicesController::Instance();
    if (!registry) return;
    for (int id : {32, 33}) {
        Devices* robot = registry->GetDevice(id);
        auto* station = dynamic_cast<CheckupStation*>(robot);
        if (!station || !robot->gameObject()->activeInHierarchy() || robot->_isReady) continue;
        sortingOrder = id == 32 ? 20 : 24;
        GameSetting::timeStartCheckup = TimeUtils::GetStableServerTime();
        if (engine::GameObject* point = station->PointCusCheckup())
            transform().SetPosition(point->transform().position());
        SetAnim(0, "sit", true, 1);
        isCheckup = isCusCheckup = true;
        isCheckChair = isInChair = false;
        id_Bed = station->IdBed();
        robot->_cus = this;
        if (CusOrder* bubble = _CusOrder.Get()) bubble->IEDelayShowObjCoinMedicalRobot();
        station->StartDoctorCheckup(this);
        if (CusController* spawner = CusController::Instance()) {
            spawner->SetNextPoint(id_Point);
            spawner->MinCusInit -= 1;
        }
        return;
    }
}

// Turns the checked patient into a sick one with a fresh waiting time, and moves it to the
// counter's finish point.
void CusObject::FinishCheckup() {
    DevicesController* registry = DevicesController::Instance();
    Devices* counter = registry ? registry->GetDevice(13) : nullptr;
    // The counter's revenue is added only while the patient still counts as not sick, so a second
    // call does not pay again.
    if (isNotSick) {
        isNotSick = false;
        if (counter) _CountCoinCus += counter->_Revenue;
    }
    const int hospital = GameSetting::IDHospital();
    if (hospital == 4) {
        SetAnim(0, "order2", true, 1);
        sortingOrder = 31;
    }
    if (hospital == 3) transform().SetLocalScale({0.85f, 0.85f, 1});
    SetColliderOffset({0, 0});
    if (CusOrder* bubble = _CusOrder.Get()) {
        bubble->gameObject()->SetActive(true);
        bubble->SetShowObj(true, false, false, false, false, false);
        bubble->StopAnimAngry();
    }
    isCheckup = false;
    isAcsionYellow = isAcsionRed = false;
    isAcsionBlue = true;
    timeCus = TimeWait_Cus;
    _SmileBedvCheck = GameSetting::SmileBedvCheck;
    // Must come after isNotSick is cleared, because SetSick picks the bubble's content from that
    // flag.
    SetSick();
    AddAchievement(&DataAchievement::CompleteDiagnosticOrders, 1);
    if (auto* station = dynamic_cast<CheckupStation*>(counter))
        if (engine::GameObject* point = station->PointFinishCheckup())
            transform().SetPosition(point->transform().position());
}

// Ends a robot checkup. With intNumOrder 0 the patient is done: it cheers for two seconds and is
// then removed through the spawner. With 1 it turns sick, gets its full waiting time back and goes
// on to need a bed. Other values change nothing.
engine::Routine CusObject::FinishRobotCheckup(engine::GameObject* point, int idrobotCheckup,
                                              int intNumOrder) {
    // The target is read before the wait, and without a point the patient stays where it stands.
    const engine::Vec3 at = point ? point->transform().position() : transform().position();
    if (intNumOrder == 0) {
        isOutBed = true;
        transform().SetPosition(at);
        SetAnim(0, "happy", false, 1);
        if (CusOrder* bubble = _CusOrder.Get()) bubble->ShowObjCoinMedicalRobot(false);
        _CountCoinCus = 0;
        co_await engine::WaitForSeconds(2.f);
        ByteBrewTracking::Instance()->TrackCusServeDone({});
        MyFirebaseTracking::TrackCusServeDone(Index);
        _CountCoinCus = 0;
        // Removal comes last, after the wait, so that the happy animation can be seen and the
        // tracking calls still have the patient's data.
        if (CusController* spawner = CusController::Instance()) spawner->RemoveList(gameObject());
    } else if (intNumOrder == 1) {
        isNotSick = false;
        SetColliderOffset({0, 0});
        if (CusOrder* bubble = _CusOrder.Get()) {
            bubble->gameObject()->SetActive(true);
            bubble->SetShowObj(true, false, false, false, false, true);
            bubble->StopAnimAngry();
        }
        isCheckup = false;
        isAcsionYellow = isAcsionRed = false;
        isAcsionBlue = true;
        timeCus = TimeWait_Cus;
        _SmileBedvCheck = GameSetting::SmileBedvCheck;
        SetSick();
        transform().SetPosition(at);
        // Remembered so that ResetCheckupStation can free this robot once the patient gets a bed.
        _IDrobotCheckup = idrobotCheckup;
        if (CusOrder* bubble = _CusOrder.Get()) {
            bubble->isClickOderDoctor = bubble->isOderDoctor = false;
            bubble->ShowObjCoinMedicalRobot(true);
        }
        _CountCoinCus = 0;
    }
}

// Hands the patient to the SOS bay. Its collider is switched off first, and it joins the bay's
// list before StartDevicesBed runs, so the bay can find it there. Without a bay it just lies down
// where it is.
void CusObject::SetBedSOS() {
    DevicesSOS* bay = DevicesSOS::Instance();
    SetAnim(0, "lay", true, 1);
    SetCollider(false);
    if (!bay) return;
    bay->Lst_ALLTypeSoS.push_back(this);
    if (engine::GameObject* point = bay->_PointCusDelay.Get())
        transform().SetPosition(point->transform().position());
    bay->StartDevicesBed();
}

// Shows the patient's condition in pose and bubble. SOS patients lie down whatever their patience;
// the others get the pose of their patience band, and the bubble follows isNotSick.
void CusObject::SetSick() {
    CusOrder* bubble = _CusOrder.Get();
    if (isSoS) {
        SetAnim(0, "lay", true, 1);
        if (bubble) {
            bubble->gameObject()->SetActive(true);
            bubble->ShowSick();
            bubble->SetShowObj(true, true, false, false, false, false);
        }
        return;
    }
    BandPose();
    if (!bubble) return;
    bubble->gameObject()->SetActive(true);
    if (isNotSick)
        bubble->ShowNotSick();
    else
        bubble->ShowSick();
}

// An empty meter has band -1, which cannot index the table, so it uses the angry pose as band 2
// does. A fill of 0.3 is band 1 and plays waiting2.
void CusObject::BandPose() {
    static const char* kPoses[] = {"order2", "waiting2", "angry2"};
    const int band = BandOf(_fillAmount);
    SetAnim(0, kPoses[band < 0 ? 2 : band], true, 1);
}

void CusObject::EnableEffectNewPatient() {
    if (engine::GameObject* effect = effectNewPatient.Get()) effect->SetActive(true);
    isCheckNewPatient = true;
}

// Draws the patient at the sorting order of its bed. The scale changes even when the index is out
// of range; the order then stays as it was.
void CusObject::SetLayer(int idBed) {
    transform().SetLocalScale({0.8f, 0.8f, 1});
    DevicesController* registry = DevicesController::Instance();
    if (!registry || idBed < 0 || idBed >= static_cast<int>(registry->_Devices_Bed.size())) return;
    if (engine::GameObject* bed = registry->_Devices_Bed[static_cast<std::size_t>(idBed)].Get())
        if (auto* renderer = bed->GetComponent<engine::Renderer2D>()) sortingOrder = renderer->sortingOrder();
}

// Writes the order only when it differs from the figure's. A figure found by the fallback search
// is not stored, so without _animation the search runs on each call.
void CusObject::ApplySortingOrder() {
    engine::SkeletonAnimation* figure = _animation.Get();
    if (!figure) figure = gameObject()->GetComponentInChildren<engine::SkeletonAnimation>(true);
    if (figure && figure->sortingOrder() != sortingOrder) figure->SetSortingOrder(sortingOrder);
}

void CusObject::LateUpdate() { ApplySortingOrder(); }

// currentAnim records what was asked for on track 0, even when there is no skeleton or the name is
// unknown. An unknown name is logged and the running animation goes on.
void CusObject::SetAnim(int track, const std::string& name, bool loop, float timeScale) {
    if (track == 0) currentAnim = name;
    engine::SkeletonAnimation* skeleton = _animation.Get();
    if (!skeleton || !skeleton->state()) return;
    if (!skeleton->state()->HasAnimation(name)) {
        engine::Log::Warning(kCategory, "no animation named '" + name + "'");
        return;
    }
    // The speed is set on this entry alone, so the next animation on the track is not affected by
    // it.
    if (engine::TrackEntry* entry = skeleton->state()->SetAnimation(track, name, loop))
        entry->timeScale = timeScale;
}

namespace {

using Voice = void (AudioManager::*)();

// One voice per gender (ID_Gender 1..5); other genders stay silent.
void PlayVoice(int gender, const std::array<Voice, 5>& voices) {
    // Genders start at 1 and the array at 0, so gender 4 plays entry 3.
    if (gender >= 1 && gender <= 5) Sound(voices[static_cast<std::size_t>(gender - 1)]);
}

}  // namespace

// The voices must stay in the order of ID_Gender: old boy, young boy, adult boy, adult girl, young
// girl. SetAudioRed relies on the same order.
void CusObject::SetAudioYellow() {
    PlayVoice(ID_Gender, {&AudioManager::Sound_Boy_old_yellow, &AudioManager::Sound_Boy_young_yellow,
                          &AudioManager::Sound_Boy_Adult_yellow, &AudioManager::Sound_Girl_Adult_yellow,
                          &AudioManager::Sound_Girl_young_yellow});
}

void CusObject::SetAudioRed() {
    PlayVoice(ID_Gender, {&AudioManager::Sound_Boy_old_red, &AudioManager::Sound_Boy_young_red,
                          &AudioManager::Sound_Boy_Adult_red, &AudioManager::Sound_Girl_Adult_red,
                          &AudioManager::Sound_Girl_young_red});
}

void CusObject::SetCollider(bool enabled) {
    if (auto* collider = gameObject()->GetComponent<engine::Collider2D>()) collider->SetEnabled(enabled);
}

void CusObject::SetColliderOffset(engine::Vec2 offset) {
    if (auto* collider = gameObject()->GetComponent<engine::Collider2D>()) collider->SetOffset(offset);
}

}  // namespace game
