#pragma once
// One ambulance of the bay: its delivery clip ("BedXeSos1" or "BedXeSos2") calls the steps below as
// clip events, opening the rear doors, walking the paramedic in and out (the walk-out hands the
// patient over to the bay) and closing the doors as it leaves. Owned by the bay; main thread only.
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace game {

class CarSos final : public engine::ComponentOf<CarSos> {
public:
    const char* TypeName() const override { return "CarSos"; }

    engine::Handle<engine::SkeletonAnimation> _ani_L, _ani_R, _Doctor;
    std::string open_L = "open", close_L = "close", idle_L = "idle";
    std::string open_R = "open", close_R = "close", idle_R = "idle";
    std::string walkLeft = "walkLeft", idle = "idle", walkUp = "walkUp";
    // The paramedic's animation set last (also without a skeleton).
    std::string doctorAnim;

    // The rear doors at rest, as the ambulance shows up.
    void IdleDoors();

    void AcsionAniOpenDoor();
    void AcsionAniDoctorIn();
    void AcsionAniDoctorTurn();
    void AcsionAniDoctoridle();
    void AcsionAniDoctorOut();
    void AcsionAniCloseDoor();

private:
    void SetDoctor(const std::string& name);
    static void SetAnim(engine::SkeletonAnimation* animation, const std::string& name, bool loop);
};

}  // namespace game
