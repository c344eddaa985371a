/*
 * Brings emergency patients to two reserved beds by ambulance. StartDevicesBed books a bed and
 * starts Delivery, which waits and then calls CarSos to put the first waiting patient on that bed.
 * Patients move from Lst_ALLTypeSoS to _CusObject on arrival, and StartCus later takes them from
 * there in the same order. _SoS1 and _SoS2 hold a bed from its booking until FinishSoS, while
 * isAcsion and _timeClose govern the sliding door. LoadInfo has to run first, since it clears this
 * state and sets how many beds are open.
 */
#include "game/devices/DevicesSOS.h"

#include <algorithm>

#include "engine/anim/AnimationEvents.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/fields/TypeRegistry.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/RectTransform.h"
#include "game/audio/AudioManager.h"
#include "game/audio/Sound.h"
#include "game/core/GameConfigManager.h"
#include "game/core/GameSetting.h"
#include "game/core/HospitalTraits.h"
#include "game/core/ShowObject.h"
#include "game/devices/CarSos.h"
#include "game/devices/Devices.h"
#include "game/devices/DevicesBed.h"
#include "game/devices/DevicesController.h"
#include "game/devices/DevicesStationArt.h"
#include "game/patients/CusObject.h"
#include "game/patients/CusOrder.h"
#include "game/upgrade/GameData.h"

namespace game {
namespace {

constexpr const char* kCategory = "DevicesSOS";
// The hospital upgrade table's revenue row of the ambulance patients' extra coins.
constexpr int kRevenueRowSos = 4;

// Player levels from which the first and then the second emergency bed is open.
struct Thresholds {
    int oneBed, twoBeds;
};

}  // namespace

// The bed id is the index itself, so id 7 needs a list of at least eight entries. Gives null
// without a registry, for an id out of range or for an empty handle, and callers have to check.
engine::GameObject* DevicesSOS::BedObject(int idBed) const {
    DevicesController* registry = DevicesController::Instance();
    if (!registry || idBed < 0 || idBed >= static_cast<int>(registry->_Devices_Bed.size())) return nullptr;
    return registry->_Devices_Bed[static_cast<std::size_t>(idBed)].Get();
}

void DevicesSOS::SetAnim(int track, const std::string& name, bool loop, float timescale) {
    signAnim = name;
    engine::SkeletonAnimation* sign = _animation.Get();
    StationArt::SetAnim(sign, track, name, loop, timescale);
}

void DevicesSOS::PlayDoor(const char* clip) {
    if (engine::ClipAnimation* door = _Slidingdoor.Get()) door->Play(clip);
}

// Routines are stopped first: a Delivery still waiting from before the reset would otherwise bring
// an ambulance to a bed that no longer counts as booked.
void DevicesSOS::LoadInfo() {
    StopAllRoutines();
    // Row 4 is read from both lists, so each needs at least five entries. When one is shorter, the
    // error is logged and CoinCusFinishSos keeps its earlier value.
    if (GameSetting::RevenueID.size() > kRevenueRowSos && GameSetting::RevenueCoin.size() > kRevenueRowSos)
        GameSetting::CoinCusFinishSos = static_cast<int>(
            GameData::GetRevenue(GameSetting::RevenueID[kRevenueRowSos],
                                 static_cast<float>(GameSetting::RevenueCoin[kRevenueRowSos])));
    else
        engine::Log::Error(kCategory, "no revenue row for the ambulance patients' coins");
    _SoS1 = _SoS2 = isAcsion = false;
    for (const auto& car : _CarSos)
        if (game::CarSos* c = car.Get()) c->gameObject()->SetActive(false);
    Lst_ALLTypeSoS.clear();
    _CusObject.clear();
    // Clip speeds may still be 0 from a pause, so they go back to 1 before the door is set to its
    // default clip.
    StartAnimation();
    PlayDoor("SlidingdoorDefault");
    if (HospitalTraits::HasSosBay()) {
        // In hospital 7, level 341 reaches no threshold, 342 opens one bed and 373 opens two; in
        // the other hospital with a bay, level 50 opens one bed and 73 opens two.
        const Thresholds levels = GameSetting::IDHospital() == 7 ? Thresholds{342, 373} : Thresholds{42, 73};
        SetAnim(0, idle, true, 1);
        const int level = GameData::OnGetLevel();
        if (level >= levels.oneBed) _MaxSoS = 1;
        // Tested after the one-bed level so that the higher count wins when both are reached.
        if (level >= levels.twoBeds) _MaxSoS = 2;
    }
    // One sign is hidden for each open bed: with one bed open, _Bienbao1 goes and _Bienbao2 stays.
    if (_MaxSoS == 2) {
        Show(_Bienbao1, false);
        Show(_Bienbao2, false);
    } else if (_MaxSoS == 1) {
        Show(_Bienbao1, false);
        Show(_Bienbao2, true);
    } else if (_MaxSoS == 0) {
        Show(_Bienbao1, true);
        Show(_Bienbao2, true);
    }
    PlayDoor("SlidingdoorDefault");
}

// Bed 7 is preferred, and bed 8 is considered only when two beds are open: with _MaxSoS 2 and
// _SoS1 set, the result is 8. Zero means that no bed is free, and the call then changes nothing.
// The flag is set at booking rather than arrival, so a second booking during the delay cannot get
// the same bed.
void DevicesSOS::StartDevicesBed() {
    int idBed = 0;
    if (_MaxSoS == 2)
        idBed = !_SoS1 ? 7 : (!_SoS2 ? 8 : 0);
    else if (_MaxSoS == 1)
        idBed = !_SoS1 ? 7 : 0;
    if (idBed == 0) return;
    StartRoutine(Delivery(idBed));
    if (engine::GameObject* bed = BedObject(idBed))
        if (auto* collider = bed->GetComponent<engine::Collider2D>()) collider->SetEnabled(true);
    (idBed == 7 ? _SoS1 : _SoS2) = true;
}

// A plain game-time wait, like the level's other short waits: a pause does not hold it, but the
// ambulance it sends stays frozen until play resumes.
engine::Routine DevicesSOS::Delivery(int idBed) {
    SetAnim(0, action, true, 1);
    Sound(&AudioManager::Siren_red_lamp);
    const GameConfigManager* config = GameConfigManager::Instance();
    co_await engine::WaitForSeconds(config ? config->tableGameConfig.DelaySOS : 0.f);
    // Bed 7 belongs to ambulance index 0 and bed 8 to index 1. No patient is passed along: CarSos
    // takes whoever heads the waiting list at that moment.
    if (idBed == 7)
        CarSos(0, 7, "XeDefault", "BedXeSos1");
    else
        CarSos(1, 8, "Xe2Default", "BedXeSos2");
}

void DevicesSOS::CarSos(int IdCar, int idBedSOS, const std::string& AniDefault,
                        const std::string& AniAcsion) {
    Sound(&AudioManager::Car_engine);
    // Restarted by each arrival, so a second ambulance gives a door that is already open another
    // full 10 s.
    _timeClose = kDoorOpenSeconds;
    CusObject* patient = nullptr;
    // Drops patients that no longer exist from the head of the list. The first live one stays in
    // the list until it has been placed; if none is left, patient ends up null.
    while (!Lst_ALLTypeSoS.empty() && !(patient = Lst_ALLTypeSoS.front().Get()))
        Lst_ALLTypeSoS.erase(Lst_ALLTypeSoS.begin());
    engine::GameObject* bedObject = BedObject(idBedSOS);
    game::CarSos* car = IdCar >= 0 && IdCar < static_cast<int>(_CarSos.size())
                            ? _CarSos[static_cast<std::size_t>(IdCar)].Get()
                            : nullptr;
    if (!patient || !bedObject || !car) {
        // A booking whose patient is gone (or a bay without its bed or ambulance) delivers nobody.
        engine::Log::Warning(kCategory, "ambulance " + std::to_string(IdCar) + " has nobody to deliver");
        // Gives the booking back; otherwise the bed's flag would stay set and StartDevicesBed
        // would pass it over.
        FinishSoS(idBedSOS);
        return;
    }
    _CusObject.push_back(patient);
    // Re-enabling reloads the bed, so a used SOS bed is ready again.
    bedObject->SetActive(false);
    // FinishSoS leaves the bed inactive, so this also brings it back into the scene; switching it
    // off first makes the re-enable happen even if it was active.
    bedObject->SetActive(true);
    car->gameObject()->SetActive(true);
    auto* clips = car->gameObject()->GetComponent<engine::ClipAnimation>();
    if (clips) clips->Play(AniDefault);
    car->IdleDoors();
    patient->id_Bed = idBedSOS;
    patient->SetLayer(idBedSOS);
    auto* bed = bedObject->GetComponent<DevicesBed>();
    if (bed) bed->StartDevicesBed(patient);
    patient->gameObject()->SetParent(bedObject, true);
    // The patient lies at the bed's _PosOnBed point or, without one, at the bed's own position.
    // World values are set after parenting, so the 0.8 scale is meant in world terms and not
    // relative to the bed.
    const engine::GameObject* onBed = bed ? bed->_PosOnBed.Get() : nullptr;
    const engine::Transform& place = onBed ? onBed->transform() : bedObject->transform();
    patient->transform().SetWorld(place.position(), {0.8f, 0.8f, 1}, place.worldRotationZ());
    LayOutBubble(patient, IdCar);
    Lst_ALLTypeSoS.erase(Lst_ALLTypeSoS.begin());
    // The door opens only if it is not open yet; for a later arrival the restarted timer is
    // enough.
    if (!isAcsion) {
        AcsionAniOpen();
        isAcsion = true;
    }
    if (clips) clips->Play(AniAcsion);
}

// The bubble of a patient lying on an emergency bed is tilted with the bed.
void DevicesSOS::LayOutBubble(CusObject* patient, int idCar) {
    CusOrder* bubble = patient->_CusOrder.Get();
    if (!bubble) return;
    // Gives null past the end of _ObjOrder, so a bubble with fewer elements just skips those
    // adjustments.
    auto element = [bubble](std::size_t i) {
        return i < bubble->_ObjOrder.size() ? bubble->_ObjOrder[i].Get() : nullptr;
    };
    auto place = [](engine::GameObject* object, engine::Vec2 at) {
        if (auto* rect = object ? engine::RectTransform::Of(object) : nullptr) rect->SetAnchoredPosition(at);
    };
    if (engine::GameObject* e = element(0)) {
        place(e, {75, 180});
        e->transform().SetLocalEulerAngles({0, 0, -8});
    }
    if (engine::GameObject* e = element(1)) {
        e->transform().SetLocalEulerAngles({0, 0, -40});
        if (GameSetting::IDHospital() == 7 && idCar == 1) place(e, {81, 0});
    }
    place(element(4), {150, 20});
}

// Each call releases one live patient, the earliest delivered, and then returns. Patients that are
// gone are dropped on the way, and an empty list does nothing.
void DevicesSOS::StartCus() {
    while (!_CusObject.empty()) {
        engine::Handle<CusObject> first = _CusObject.front();
        _CusObject.erase(_CusObject.begin());
        CusObject* patient = first.Get();
        if (!patient) continue;
        patient->isStartCusTimeWait = true;
        patient->isSleep = false;
        if (CusOrder* bubble = patient->_CusOrder.Get()) bubble->ShowOrderDoctor();
        patient->SetSick();
        return;
    }
}

void DevicesSOS::FinishSoS(int id) {
    if (id == 8) {
        _SoS2 = false;
        if (engine::GameObject* bed = BedObject(8)) bed->SetActive(false);
    } else if (id == 7) {
        _SoS1 = false;
        if (engine::GameObject* bed = BedObject(7)) bed->SetActive(false);
    }
    // In hospital 7 the sign goes back to idle only when both beds are free: releasing bed 7 while
    // 8 is booked leaves it as it is.
    if (GameSetting::IDHospital() == 7 && !_SoS1 && !_SoS2) SetAnim(0, "idle", true, 1);
}

void DevicesSOS::AcsionAniOpen() {
    Sound(&AudioManager::Door_gate_open);
    PlayDoor("SlidingdoorOn");
}

void DevicesSOS::AcsionAniOn() { PlayDoor("SlidingdoorAction"); }

// Clearing isAcsion stops the countdown in Update and lets the next arrival open the door again.
void DevicesSOS::AcsionAniClose() {
    Sound(&AudioManager::Door_gate_close);
    PlayDoor("SlidingdoorOff");
    isAcsion = false;
}

void DevicesSOS::AcsionAniDefault() { PlayDoor("SlidingdoorDefault"); }

// Applies one list of clip names to the door and to every ambulance. Clips outside kPausedClips,
// such as XeDefault, keep their speed.
void DevicesSOS::SetClipSpeeds(float speed) {
    auto apply = [speed](engine::ClipAnimation* clips) {
        if (!clips) return;
        for (const char* name : kPausedClips) clips->SetSpeed(name, speed);
    };
    apply(_Slidingdoor.Get());
    for (const auto& car : _CarSos)
        if (game::CarSos* c = car.Get()) apply(c->gameObject()->GetComponent<engine::ClipAnimation>());
}

void DevicesSOS::StartAnimation() { SetClipSpeeds(1); }

void DevicesSOS::PauseAnimation() { SetClipSpeeds(0); }

// Speeds are written again every frame from isPauseGame, so an ambulance activated during a pause
// is frozen too. The door's countdown has a stricter condition: it runs only while the level runs
// and the door is open.
void DevicesSOS::Update() {
    if (GameSetting::isPauseGame)
        PauseAnimation();
    else
        StartAnimation();
    if (!Devices::LevelRuns() || !isAcsion) return;
    _timeClose -= engine::Time::deltaTime();
    if (_timeClose <= 0) AcsionAniClose();
}

namespace {

// Only set-up fields are registered; the waiting lists, booking flags and door timer are run-time
// state that LoadInfo or an arrival sets.
const bool kRegistered = [] {
    engine::TypeRegistry::Register<DevicesSOS>("DevicesSOS")
        .Field("_animation", &DevicesSOS::_animation)
        .Field("idle", &DevicesSOS::idle)
        .Field("action", &DevicesSOS::action)
        .Field("_Slidingdoor", &DevicesSOS::_Slidingdoor)
        .Field("_MaxSoS", &DevicesSOS::_MaxSoS)
        .Field("_PointCusDelay", &DevicesSOS::_PointCusDelay)
        .Field("_Bienbao1", &DevicesSOS::_Bienbao1)
        .Field("_Bienbao2", &DevicesSOS::_Bienbao2)
        .Field("_CarSos", &DevicesSOS::_CarSos);
    return true;
}();

}  // namespace
}  // namespace game
