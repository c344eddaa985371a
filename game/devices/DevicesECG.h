#pragma once
// The scan machine of order 11 (device 11): keeps a bed patient for its work time and leaves the
// result item 110 + sickness id, which the nurse carries to the bed; the machine stays taken until
// the result reaches the patient. Shown and heard as an ECG, a steam cabinet or an MRI by hospital.
// Game time, main thread only.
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

class DevicesECG final : public engine::ComponentOf<DevicesECG, Devices> {
public:
    const char* TypeName() const override { return "DevicesECG"; }

    static constexpr int kResultBase = 110;

    engine::Handle<engine::ParticleSystem> EffFinish;
    engine::Handle<engine::SkeletonAnimation> _animationItem;
    engine::Handle<engine::SkeletonAnimation> _aniUnlock;
    std::string Lv1_action, Lv1_idle, Lv2_action, Lv2_idle, Lv3_action, Lv3_idle, Lv4_action, Lv4_idle,
        Lv5_action, Lv5_idle;
    std::string Ani_Lock, Ani_Unlock;
    engine::Handle<HeartTime> _heartTime;
    bool _isNurseTake = false;
    engine::Handle<engine::GameObject> imgM;
    engine::Handle<engine::GameObject> _ItemECG;
    engine::Handle<engine::GameObject> _Mask;
    engine::Handle<engine::GameObject> _ImgFake;
    std::vector<engine::Sprite> _SprItemECG;
    std::vector<engine::Sprite> _imgECG, _imgECGFake;
    int id_Medicine = 0;
    int id_Stick = 0;
    float timeDeLay = 0;
    float timeMove = 0;
    engine::Handle<engine::GameObject> _PointCus, _PointCusStart;

    // The bound patient's scan begins.
    void StartDevicesECG();
    // The nurse (or the robot service) has taken the result off the machine.
    void NurseTakeDevicesECG();
    // The result was served at the bed: the machine is free.
    void EndDevicesECG();

    std::optional<float> SuperMachineWorkTime() const override { return timeDeLay + 0.1f; }
    void LoadInfo() override;
    void LoadLevelUp() override;
    void PauseDevices() override;
    void StartPauseDevices() override;

    void SetUnlock();
    void SetLock() override;
    void SetAniIdle();
    void SetAniAction();
    void SetAniActionFinish();
    void FinishDevices();

protected:
    void Update() override;

private:
    void StartCusDevices();
    void ShowBar(bool shown, float fill);
    void StartSounds();
    void EndSounds();
    const std::string* LevelAnimation(bool action) const;
    engine::Routine IeDelay();
    engine::Routine IeDeLayAniUpLevel(bool isCheck);
};

}  // namespace game
