#pragma once
// The water vending machine of hospital 4 (device id 26): waiting patients take bottles from it by
// themselves; once the bottles are gone the player taps it and the nurse starts a refill, which runs one
// work time on its bar. Works only in levels whose patient table switches it on. Owned by the hospital
// object; game time, main thread only.
#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "game/devices/Devices.h"
#include "game/devices/HeartTime.h"

namespace game {

class DevicesWaterVending : public engine::ComponentOf<DevicesWaterVending, Devices> {
public:
    const char* TypeName() const override { return "DevicesWaterVending"; }

    static constexpr const char* kBottleIdle = "nuoc-idle";
    static constexpr const char* kBottleAction = "nuoc-action";

    engine::Handle<engine::SkeletonAnimation> _machines;
    std::string Lv1_action = "lv1_action", Lv1_idle = "lv1_idle", Lv1_Finish = "lv1_finish",
                Lv1_Waiting = "lv1_waiting", Lv1_Lock = "lv1_lock";
    std::string Lv2_action = "lv2_action", Lv2_idle = "lv2_idle", Lv2_Finish = "lv2_finish",
                Lv2_Waiting = "lv2_waiting", Lv2_Lock = "lv2_lock";
    std::string Lv3_action = "lv3_action", Lv3_idle = "lv3_idle", Lv3_Finish = "lv3_finish",
                Lv3_Waiting = "lv3_waiting", Lv3_Lock = "lv3_lock";
    engine::Handle<HeartTime> _heartTime;
    float _fillAmount = 0;
    float _timeWater = 0;
    engine::Handle<engine::GameObject> _GrItem;
    std::vector<engine::Handle<engine::GameObject>> _ListItem1, _ListItem2, _ListItem3;
    std::vector<engine::Handle<engine::GameObject>> _ListItemServer;
    engine::Handle<engine::GameObject> _ItemServer;
    engine::Handle<engine::GameObject> _LightLv3;
    engine::Handle<engine::GameObject> _Kinh;
    std::vector<engine::Sprite> _SprKinh;
    // The animation set last (also without a skeleton).
    std::string currentAnim;

    void LoadInfo() override;
    void LoadLevelUp() override;
    void PauseDevices() override;
    void StartPauseDevices() override;

    // One waiting patient takes a bottle.
    void ServerCus();
    // The nurse starts a refill; a full machine starts none.
    void NurseDevicesWaterVending();
    void StartDevicesWaterVending();
    bool HasNurseAct(NurseAct act) const override { return act == NurseAct::Serve; }
    void OnNurseAct(NurseAct) override { NurseDevicesWaterVending(); }

    // The bottles standing now at the machine's level, null outside levels 1..5.
    std::vector<engine::Handle<engine::GameObject>>* LevelList();

protected:
    void Update() override;

private:
    enum class Anim { Action, Idle, Finish, Waiting, Lock };
    void PlayLevelAnim(Anim kind, bool loop);
    void SetUnlock();
    void SetAniIdle();
    void HideBar();
    engine::Routine FinishToIdle(float seconds);
    engine::Routine LevelUpRoutine();
    engine::Routine DestroyAfter(engine::Handle<engine::GameObject> copy, float seconds);
};

}  // namespace game
