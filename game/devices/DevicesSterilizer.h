#pragma once
// One sterilizer machine of the sterilization area (device id 8 in hospitals 3, 5 and 6): the nurse puts
// a used tool in, it works for one work time and holds the sterilized item until she takes it. Owned by
// the area's object; game time, main thread only.
#include <optional>
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "game/devices/Devices.h"

namespace game {

class DevicesSterilizer : public engine::ComponentOf<DevicesSterilizer, Devices> {
public:
    const char* TypeName() const override { return "DevicesSterilizer"; }

    engine::Handle<engine::SkeletonAnimation> _machines;
    engine::Handle<engine::GameObject> _aniUnlock;
    std::string Ani_Lock = "lock", Ani_Unlock = "unlock";
    std::string Gantay = "gantay", Kep = "kep", DaoMo = "daomo";
    std::string Lv1_action = "lv1_action", Lv1_idle = "lv1_idle", Lv1_idleFinish = "lv1_idleFinish";
    std::string Lv2_action = "lv2_action", Lv2_idle = "lv2_idle", Lv2_idleFinish = "lv2_idleFinish";
    std::string Lv3_action = "lv3_action", Lv3_idle = "lv3_idle", Lv3_idleFinish = "lv3_idleFinish";
    std::string Lv4_action = "lv4_action", Lv4_idle = "lv4_idle", Lv4_idleFinish = "lv4_idleFinish";
    std::string Lv5_action = "lv5_action", Lv5_idle = "lv5_idle", Lv5_idleFinish = "lv5_idleFinish";
    int IDMachines = 1;
    bool _isNurse = false;
    int ID_ItemIn = 0;
    int ID_ItemFinish = 0;
    // The animation and skin set last (also without a skeleton).
    std::string currentAnim, currentSkin;

    std::optional<float> SuperMachineWorkTime() const override { return 0.f; }
    void LoadInfo() override;
    void LoadLevelUp() override { LoadInfo(); }
    void AddGroup() override;
    void PauseDevices() override;
    void StartPauseDevices() override;

    void SetSterilizer(int id_In_Sterilizer);
    void NurseTake();

    // The area's presentations of a level change.
    void StartLevelUp();
    void StartFirstUnlock();

    // The sterilized item for a tool put in, 0 for anything else.
    static int ItemOut(int id_In_Sterilizer);

protected:
    void Update() override;
    void OnMouseDown() override;

private:
    enum class Anim { Action, Idle, IdleFinish };
    const std::string* LevelAnim(Anim kind) const;
    void PlayLevelAnim(Anim kind, bool loop, float speed);
    void SetSkinFor(int item);
    void SetUnlockDisplay();
    void FinishWork();
    engine::Routine LevelUpRoutine();
    engine::Routine FirstUnlockRoutine();
};

}  // namespace game
