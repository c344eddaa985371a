#pragma once
// The ambulance bay of hospitals 2 and 7: opens its two SOS beds (bed ids 7 and 8) with the player's
// level, books one for each emergency patient the spawner parks here, sounds the siren and, after
// `DelaySOS` seconds of game time, sends an ambulance whose clip events wheel the patient in and hand
// it over to the normal bed flow; the sliding door closes 10 s of running play after the last
// arrival. A pause freezes the ambulance and door clips, not the plain waits. A scene singleton owned
// by the hospital object; main thread only.
#include <string>
#include <vector>

#include "engine/anim/ClipAnimation.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/core/SceneInstance.h"

namespace game {

class CarSos;
class CusObject;

class DevicesSOS final : public engine::ComponentOf<DevicesSOS> {
public:
    const char* TypeName() const override { return "DevicesSOS"; }

    static constexpr float kDoorOpenSeconds = 10.f;
    // The clips a pause freezes.
    static constexpr const char* kPausedClips[] = {"BedXeSos1", "BedXeSos2", "SlidingdoorOn",
                                                   "SlidingdoorAction", "SlidingdoorOff"};

    engine::Handle<engine::SkeletonAnimation> _animation;
    std::string idle = "idle", action = "action";
    engine::Handle<engine::ClipAnimation> _Slidingdoor;
    int _MaxSoS = 0;
    bool _SoS1 = false;
    bool _SoS2 = false;
    // Emergency patients waiting for an ambulance, in arrival order.
    std::vector<engine::Handle<CusObject>> Lst_ALLTypeSoS;
    engine::Handle<engine::GameObject> _PointCusDelay;
    engine::Handle<engine::GameObject> _Bienbao1, _Bienbao2;
    std::vector<engine::Handle<::game::CarSos>> _CarSos;
    float _timeClose = 0;
    bool isAcsion = false;
    // Delivered patients whose paramedic has not left them yet.
    std::vector<engine::Handle<CusObject>> _CusObject;
    // The sign's animation set last (also without a skeleton).
    std::string signAnim;

    void LoadInfo();
    // Books a free SOS bed for the patient just parked and starts its delivery.
    void StartDevicesBed();
    // The ambulance's arrival with the patient at the head of the waiting list.
    void CarSos(int IdCar, int idBedSOS, const std::string& AniDefault, const std::string& AniAcsion);
    // The paramedic has wheeled the first delivered patient in: it waits for its doctor.
    void StartCus();
    // Frees SOS bed 7 or 8.
    void FinishSoS(int id);
    void AcsionAniOpen();
    void AcsionAniOn();
    void AcsionAniClose();
    void AcsionAniDefault();
    void StartAnimation();
    void PauseAnimation();
    void SetAnim(int track, const std::string& name, bool loop, float timescale);

    static DevicesSOS* Instance() { return instance_.Get(); }

protected:
    void OnEnable() override { instance_.Claim(this); }
    void Start() override { LoadInfo(); }
    void Update() override;

private:
    engine::Routine Delivery(int idBed);
    void SetClipSpeeds(float speed);
    void PlayDoor(const char* clip);
    void LayOutBubble(CusObject* patient, int idCar);
    engine::GameObject* BedObject(int idBed) const;

    static inline SceneInstance<DevicesSOS> instance_;
};

}  // namespace game
