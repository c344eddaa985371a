#pragma once
// The order machine of hospital 6 (device 30, order 23): a bed patient sent here waits until the nurse
// brings tool item 4, then the machine works for its work time and sends the patient back to the bed
// with the machine's coins. Game time, main thread only.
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

class DevicesAnOrder final : public engine::ComponentOf<DevicesAnOrder, Devices> {
public:
    const char* TypeName() const override { return "DevicesAnOrder"; }

    // The tool the machine waits for.
    static constexpr int kWantedItem = 4;
    // The second revenue row that every job adds.
    static constexpr int kExtraRevenueRow = 2;

    int IDDevicesNoOrder = 30;
    engine::Handle<engine::ParticleSystem> EffFinish;
    bool _isNurseTake = false;
    engine::Handle<engine::SkeletonAnimation> _animation, _aniUnlock;
    std::string Lv1_action, Lv2_action, Lv3_action, Lv4_action, Lv5_action;
    std::string Lv1_idle, Lv2_idle, Lv3_idle, Lv4_idle, Lv5_idle;
    std::string Ani_Lock, Ani_Unlock;
    engine::Handle<HeartTime> _heartTime;
    engine::Handle<engine::GameObject> imgM;
    std::vector<engine::Sprite> _imgLevel;
    engine::Handle<engine::GameObject> _PointCus, _PointCusStart;
    float timeDelayMove = 0;
    engine::Handle<engine::GameObject> objOrder;

    // The bound patient has been sent here: ask the nurse for item 4.
    void StartDevicesOrder();
    // The nurse has delivered item 4.
    void StartDevices();
    // Ends the job and sends the patient back with the coins.
    void Reset_Devices();
    void Playeff();

    // Not 0: the patient must reach the machine before the job ends.
    std::optional<float> SuperMachineWorkTime() const override { return timeDelayMove + 0.2f; }
    void LoadInfo() override;
    void LoadLevelUp() override;
    void PauseDevices() override;
    void StartPauseDevices() override;

    void SetAnim(engine::SkeletonAnimation* skeleton, int track, const std::string& name, bool loop,
                 float wordTime);
    void SetAniIdle();
    void SetAniAction();
    void SetLock() override;
    void SetUnlock();

protected:
    void Update() override;

private:
    void ShowBar(bool shown, float fill);
    const std::string* LevelAnimation(bool action) const;
    engine::Routine LevelUpRoutine(bool wasUnlocked);
};

}  // namespace game
