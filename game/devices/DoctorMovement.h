#pragma once
// One walking doctor: from the staff door along its corridor points to a bed, examining there, and back
// the same way when the treatment ends. Spawned by the doctor controller, destroyed at the spawn point;
// game time, main thread only.
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace game {

class DoctorMovement final : public engine::ComponentOf<DoctorMovement> {
public:
    const char* TypeName() const override { return "DoctorMovement"; }

    engine::Handle<engine::SkeletonAnimation> _animation;
    bool isReady = false;
    bool isEnd = false;
    engine::Vec3 pStart{}, psDdoor{}, poDdoor{}, pH0{}, pH0_1{}, pH{}, pOff{};
    int ID_Doctor = 0;
    int IdGender = 0;
    int ID_Stick = 0;
    int ID_Bed = 0;
    engine::Handle<engine::GameObject> objEffectBoost;
    float currentSpeed = 0;
    bool b_on[6]{}, br_on[6]{};    // walk-in legs 1..5 done / begun (index = leg)
    bool b_off[7]{}, br_off[7]{};  // walk-back legs 1..6
    std::string setnameAin;
    // The animation, its time scale, the skin and the sorting order set last (also without a skeleton).
    std::string currentAnim, currentSkin;
    float currentTimeScale = 1;
    int sortingOrder = 0;

    void SelectBed(int id_Stick);
    void LoadInfo();
    void UsingBoostRocket();
    void StartExamine();
    void SetOnBed();
    void LoadWork();
    void StopLoadWork();
    void ExitTimeLest();
    void EndExamine();
    void AniMoveTo();
    void AniPause();
    void AniGameWin();
    void AniGameLose();
    void SetAnim(int track, const std::string& name, bool loop, float timescale);
    void SetRotation(engine::Vec3 from, engine::Vec3 to);
    void SetLayer(int slot);
    void SetLayerInPoint(engine::Vec3 from, engine::Vec3 to);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    // One frame of a leg toward `to`; true on the frame the doctor arrives.
    bool Step(engine::Vec3 to);
    void WalkIn();
    void WalkBack();
    float WalkScale() const;
};

}  // namespace game
