/*
 * Plays the door and paramedic animations of an ambulance as its clip reaches each event. The clip
 * sets the order and timing; the handlers keep no step counter and do not check that an earlier
 * step ran. Two of them also reach the bay through DevicesSOS::Instance, and skip that part when
 * there is no bay. The registration at the end ties the event and field names to the members.
 */
#include "game/devices/CarSos.h"

#include "engine/anim/AnimationEvents.h"
#include "engine/fields/TypeRegistry.h"
#include "game/audio/AudioManager.h"
#include "game/audio/Sound.h"
#include "game/devices/DevicesSOS.h"
#include "game/devices/DevicesStationArt.h"

namespace game {

void CarSos::SetAnim(engine::SkeletonAnimation* animation, const std::string& name, bool loop) {
    StationArt::Play(animation, 0, name, loop);
}

// The name is recorded before the skeleton is asked for, so doctorAnim follows the steps even when
// _Doctor is unset. The paramedic's animations loop, while the doors play theirs once.
void CarSos::SetDoctor(const std::string& name) {
    doctorAnim = name;
    SetAnim(_Doctor.Get(), name, true);
}

void CarSos::IdleDoors() {
    SetAnim(_ani_L.Get(), idle_L, false);
    SetAnim(_ani_R.Get(), idle_R, false);
}

void CarSos::AcsionAniOpenDoor() {
    Sound(&AudioManager::Car_open_door);
    SetAnim(_ani_L.Get(), open_L, false);
    SetAnim(_ani_R.Get(), open_R, false);
    if (DevicesSOS* bay = DevicesSOS::Instance()) bay->SetAnim(0, bay->idle, true, 1);
}

void CarSos::AcsionAniDoctorIn() {
    Sound(&AudioManager::Patiend_riding);
    SetDoctor(walkLeft);
}

void CarSos::AcsionAniDoctorTurn() { SetDoctor(idle); }

void CarSos::AcsionAniDoctoridle() { SetDoctor(idle); }

// The patient handover hangs on this event: StartCus is called from here, at the moment the
// walk-up animation starts, not when it ends.
void CarSos::AcsionAniDoctorOut() {
    SetDoctor(walkUp);
    if (DevicesSOS* bay = DevicesSOS::Instance()) bay->StartCus();
}

void CarSos::AcsionAniCloseDoor() {
    Sound(&AudioManager::Car_close_door);
    Sound(&AudioManager::Car_leaving);
    SetAnim(_ani_L.Get(), close_L, false);
    SetAnim(_ani_R.Get(), close_R, false);
}

namespace {

// Initialising this constant runs the registration during static initialisation, before any scene
// code needs the type.
const bool kRegistered = [] {
    engine::TypeRegistry::Register<CarSos>("CarSos")
        .Field("_ani_L", &CarSos::_ani_L)
        .Field("_ani_R", &CarSos::_ani_R)
        .Field("_Doctor", &CarSos::_Doctor)
        .Field("open_L", &CarSos::open_L)
        .Field("close_L", &CarSos::close_L)
        .Field("idle_L", &CarSos::idle_L)
        .Field("open_R", &CarSos::open_R)
        .Field("close_R", &CarSos::close_R)
        .Field("idle_R", &CarSos::idle_R)
        .Field("walkLeft", &CarSos::walkLeft)
        .Field("idle", &CarSos::idle)
        .Field("walkUp", &CarSos::walkUp);
    using engine::AnimationEvents;
    // The texts are the names the clip events are looked up by, so renaming a method must leave
    // its text as the clips have it.
    AnimationEvents::Register<CarSos>("AcsionAniOpenDoor", &CarSos::AcsionAniOpenDoor);
    AnimationEvents::Register<CarSos>("AcsionAniDoctorIn", &CarSos::AcsionAniDoctorIn);
    AnimationEvents::Register<CarSos>("AcsionAniDoctorTurn", &CarSos::AcsionAniDoctorTurn);
    AnimationEvents::Register<CarSos>("AcsionAniDoctoridle", &CarSos::AcsionAniDoctoridle);
    AnimationEvents::Register<CarSos>("AcsionAniDoctorOut", &CarSos::AcsionAniDoctorOut);
    AnimationEvents::Register<CarSos>("AcsionAniCloseDoor", &CarSos::AcsionAniCloseDoor);
    return true;
}();

}  // namespace
}  // namespace game
