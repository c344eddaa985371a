#pragma once
// The converter stations: the needle sterilizer (device 8 outside hospitals 3, 5 and 6) turns a tool
// item 4 into a sterilized item 8; the oxygen station (27) holds one full tank and refills a returned
// empty one; the separator (28) turns one item 6 into three portions of item 17. Each works one work
// time from a feed and then offers its product. One component on the station's object; game time,
// main thread only.
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "game/devices/Devices.h"
#include "game/devices/HeartTime.h"

namespace game {

// What the three converters share: the animations by level, the lock art, the super-machine rule and
// the level-up presentation. Not a device kind of its own.
class DevicesConverter : public Devices {
public:
    engine::Handle<engine::SkeletonAnimation> _animation;
    engine::Handle<engine::SkeletonAnimation> _aniUnlock;
    std::string Ani_Lock = "Lock", Ani_Unlock = "Unlock";

    std::optional<float> SuperMachineWorkTime() const override { return 0.f; }
    void LoadLevelUp() override;
    void PauseDevices() override;
    void StartPauseDevices() override;

protected:
    // The named animation of the current level ("Lv<n>_" + suffix), empty outside levels 1..5.
    std::string LevelAnim(const char* suffix) const;
    void SetCollider(bool on);
    void SetLockArt();
    void HideBar(HeartTime* bar);
    void ShowBar(HeartTime* bar, float fill);
    // Shown after the first-unlock path.
    virtual void SetUnlockDisplay() {}
    // Whether the routine stores the shown level at its start (else at its end), and its delay.
    virtual bool StoresAtStart() const { return false; }
    virtual float LevelUpDelay() const { return 1.f; }
    virtual bool RunsLevelUp(int shownLevel) const { return true; }

private:
    engine::Routine LevelUpShow(bool firstUnlock);
};

class DevicesNeedlesPasteurize final
    : public engine::ComponentOf<DevicesNeedlesPasteurize, DevicesConverter> {
public:
    const char* TypeName() const override { return "DevicesNeedlesPasteurize"; }

    void LoadInfo() override;
    void AddGroup() override;

    // The nurse puts item 4 in.
    void StartNeedlesPasteurize();
    // The nurse takes the sterilized item.
    void TakeNeedlesPasteuriz();
    bool HasNurseAct(NurseAct act) const override { return act == NurseAct::Give || act == NurseAct::Take; }
    void OnNurseAct(NurseAct act) override {
        act == NurseAct::Give ? StartNeedlesPasteurize() : TakeNeedlesPasteuriz();
    }

protected:
    void Update() override;
    void SetUnlockDisplay() override;
    bool StoresAtStart() const override { return true; }
    float LevelUpDelay() const override { return 0.6f; }
    bool RunsLevelUp(int shownLevel) const override { return shownLevel >= 0 && shownLevel <= 4; }
};

class DevicesOxi final : public engine::ComponentOf<DevicesOxi, DevicesConverter> {
public:
    const char* TypeName() const override { return "DevicesOxi"; }

    engine::Handle<HeartTime> _heartTime;

    void LoadInfo() override;
    void AddGroup() override {}

    // The nurse takes the full tank.
    void NurseTake();
    // The nurse puts a full tank back full.
    void NurseReturn();
    // The nurse puts an empty tank back: the refill starts.
    void StartDevices();
    bool HasNurseAct(NurseAct act) const override {
        return act == NurseAct::Take || act == NurseAct::Return || act == NurseAct::Give;
    }
    void OnNurseAct(NurseAct act) override {
        if (act == NurseAct::Take)
            NurseTake();
        else if (act == NurseAct::Return)
            NurseReturn();
        else
            StartDevices();
    }

protected:
    void Update() override;
    void SetUnlockDisplay() override;
};

class DevicesSepara final : public engine::ComponentOf<DevicesSepara, DevicesConverter> {
public:
    const char* TypeName() const override { return "DevicesSepara"; }

    engine::Handle<engine::SkeletonAnimation> _aniFake;
    engine::Handle<HeartTime> _heartTime;
    std::vector<engine::Handle<engine::GameObject>> _item;  // the three product portions

    void LoadInfo() override;
    void AddGroup() override;

    // The nurse puts item 6 in.
    void StartDevices();
    // The nurse takes one portion.
    void NurseTake();
    bool HasNurseAct(NurseAct act) const override { return act == NurseAct::Give || act == NurseAct::Take; }
    void OnNurseAct(NurseAct act) override { act == NurseAct::Give ? StartDevices() : NurseTake(); }

protected:
    void Update() override;
    void SetUnlockDisplay() override;

private:
    void ShowProducts(int n);
    engine::Routine IdleAfterFinish(float seconds);
};

}  // namespace game
