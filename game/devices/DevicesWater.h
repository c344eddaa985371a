#pragma once
// The water station (device 5): one dispenser at level 1, two from level 2; each dispenser holds a cup
// or refills one cup in one work time after a take emptied it. One component on the station's object
// in the hospital; game time, main thread only.
#include <optional>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "game/devices/Devices.h"
#include "game/devices/HeartTime.h"

namespace game {

class DevicesWater final : public engine::ComponentOf<DevicesWater, Devices> {
public:
    const char* TypeName() const override { return "DevicesWater"; }

    std::vector<engine::Handle<engine::SkeletonAnimation>> _Water;  // dispenser 1 and 2
    engine::Handle<HeartTime> _heartTime;
    bool _isFinish1 = false;
    float _timeWater = 0;
    float _timeWater1 = 0;
    std::vector<std::string> _imgLevel;  // station sprites: locked (hospital 3) and levels 1..4
    engine::Handle<engine::SpriteRenderer> _sprite;
    std::vector<engine::Handle<engine::GameObject>> _PointWater;
    std::vector<engine::Handle<engine::GameObject>> _Light;
    float timeScale1 = 0.2f;
    float timeScale2 = 0.2f;
    float _fillAmount = 0;

    std::optional<float> SuperMachineWorkTime() const override { return 0.f; }
    void LoadInfo() override;
    void LoadLevelUp() override;
    void AddGroup() override;
    void PauseDevices() override;
    void StartPauseDevices() override;

    // The nurse takes one cup.
    void StartWater();
    bool HasNurseAct(NurseAct act) const override { return act == NurseAct::Take; }
    void OnNurseAct(NurseAct) override { StartWater(); }

protected:
    void Update() override;

private:
    engine::SkeletonAnimation* Dispenser(int i) const;
    void SetLock() override;
    void SetUnlock();
    void SetLights(bool l1, bool l2, bool l3, bool l4);
    void ShowBar(float fill);
    void HideBar();
    // One dispenser's refill step; true when it finished this frame.
    void StepDispenser(float& timer, bool& holdsCup, int index);
    engine::Routine LevelUpShow(bool firstUnlock);
};

}  // namespace game
