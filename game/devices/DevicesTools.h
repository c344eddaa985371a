#pragma once
// A tool station (device ids 4, 9 and 24): holds one tool item that the nurse takes; the item is back
// on the next frame of play, so the station never runs dry. Its level follows the revenue upgrades.
// One component on the station's object in the hospital; game time, main thread only.
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "game/devices/Devices.h"

namespace game {

class DevicesTools final : public engine::ComponentOf<DevicesTools, Devices> {
public:
    const char* TypeName() const override { return "DevicesTools"; }

    static constexpr const char* kRankKey = "RankRevenueItem";

    engine::Handle<engine::SkeletonAnimation> _animation;
    engine::Handle<engine::SkeletonAnimation> _aniUnlock;
    std::string Lv1_active = "Lv1_active", Lv1_idle = "Lv1_idle", Lv2_active = "Lv2_active",
                Lv2_idle = "Lv2_idle", Lv3_active = "Lv3_active", Lv3_idle = "Lv3_idle",
                Lv4_active = "Lv4_active", Lv4_idle = "Lv4_idle", Lv5_active = "Lv5_active",
                Lv5_idle = "Lv5_idle", Lv6_active = "Lv6_active", Lv6_idle = "Lv6_idle";
    std::string Ani_Lock = "Lock", Ani_Unlock = "Unlock";

    void LoadInfo() override;
    void LoadLevelUp() override;
    void AddGroup() override;
    void PauseDevices() override;
    void StartPauseDevices() override;

    // The nurse takes the tool item.
    void StartTools();
    bool HasNurseAct(NurseAct act) const override { return act == NurseAct::Take; }
    void OnNurseAct(NurseAct) override { StartTools(); }

protected:
    void Update() override;

private:
    void SetLock() override;
    void SetUnlock();
    // The level's idle or active animation name, empty outside levels 1..6.
    const std::string* LevelAnim(bool active) const;
    engine::Routine ActiveThenIdle();
    engine::Routine LevelUpShow(bool firstUnlock);
};

}  // namespace game
