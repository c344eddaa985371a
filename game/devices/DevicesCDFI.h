#pragma once
// The imaging machine (device 2 for order 2, device 29 for order 18): keeps a bed patient for its work
// time, then sends it back to the bed with the machine's coins. No nurse action belongs to it. Heard
// as imaging or, in hospitals 3 and 5, as a heartbeat monitor. Game time, main thread only.
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "game/devices/Devices.h"
#include "game/devices/HeartTime.h"

namespace game {

class DevicesCDFI final : public engine::ComponentOf<DevicesCDFI, Devices> {
public:
    const char* TypeName() const override { return "DevicesCDFI"; }

    int IDDevicesNoOrder = 0;
    engine::Handle<engine::ParticleSystem> EffFinish;
    engine::Handle<engine::SkeletonAnimation> _animation, _aniUnlock;
    engine::Handle<engine::SkeletonAnimation> _aniDoctor;
    std::string Lv1_action, Lv1_idle, Lv2_action, Lv2_idle, Lv3_action, Lv3_idle, Lv4_action, Lv4_idle,
        Lv5_action, Lv5_idle;
    std::string Ani_Lock, Ani_Unlock;
    engine::Handle<HeartTime> _heartTime;
    engine::Handle<engine::GameObject> imgM;
    // While set, a finished timer does not end the scan.
    bool isCheckUp = false;
    std::vector<engine::Sprite> _imgLevel;
    engine::Handle<engine::GameObject> _PointCus, _PointCusStart;
    float timeDelayMove = 0;

    // The patient has reached the machine: the scan begins.
    void StartDevicesCDFI();
    // Ends the scan and sends the patient back to the bed.
    void Reset_DevicesCDFI();
    void Playeff();

    std::optional<float> SuperMachineWorkTime() const override { return timeDelayMove + 0.2f; }
    void LoadInfo() override;
    void LoadLevelUp() override;
    void PauseDevices() override;
    void StartPauseDevices() override;

    void SetUnlock();
    void SetLock() override;
    void SetAniIdle();
    void SetAniAction();

protected:
    void Update() override;

private:
    void StartCusDevices();
    void ShowBar(bool shown, float fill);
    const std::string* LevelAnimation(bool action) const;
    engine::Routine IeDeLayAniUpLevel(bool isCheck);
};

}  // namespace game
